/*
 * Picks the directory for the program's settings and name list, testing the program's own
 * directory first and falling back to the user's.
 */
#include "shell/data_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                            const QString &userConfigDirectory)
{
    const QDir program(programDirectory);
    // Existing files win even in an installed or read-only directory.
    if (program.exists(QStringLiteral("set.ini")) || program.exists(QStringLiteral("data.bak")))
        return programDirectory;
    // Canonical paths resolve symbolic links, so two spellings of one directory compare equal.
    const bool installed = QFileInfo(programDirectory).canonicalFilePath() == QFileInfo(installedBinDirectory).canonicalFilePath();
    if (!installed && QFileInfo(programDirectory).isWritable())
        return programDirectory;
    QDir().mkpath(userConfigDirectory);
    return userConfigDirectory;
}

QString dataDirectory()
{
    return chooseDataDirectory(QCoreApplication::applicationDirPath(), QString::fromUtf8(ROLVEX_INSTALLED_BINDIR),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
