#include "core/data_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString kFiles[] = {QStringLiteral("set.ini"), QStringLiteral("data.bak")};

bool takesNewFiles(const QString &directory)
{
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".rolvex-write-test-XXXXXX")));
    return probe.open();
}

// Both files are there and can be written in place, so that the program
// keeps its list and its settings although the folder takes no new file.
bool filesWritable(const QDir &directory)
{
    for (const QString &name : kFiles) {
        QFile file(directory.filePath(name));
        if (!file.exists() || !file.open(QIODevice::ReadWrite))
            return false;
    }
    return true;
}

} // namespace

DataDirectory chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                                  const QString &userConfigDirectory)
{
    const QDir program(programDirectory);
    const bool filesHere = program.exists(kFiles[0]) || program.exists(kFiles[1]);
    if (filesHere && (takesNewFiles(programDirectory) || filesWritable(program)))
        return {programDirectory, {}};
    const bool installed =
        QFileInfo(programDirectory).canonicalFilePath() == QFileInfo(installedBinDirectory).canonicalFilePath();
    if (!filesHere && !installed && takesNewFiles(programDirectory))
        return {programDirectory, {}};

    QDir().mkpath(userConfigDirectory);
    const QDir config(userConfigDirectory);
    bool carried = false;
    if (filesHere && !config.exists(kFiles[0]) && !config.exists(kFiles[1])) {
        for (const QString &name : kFiles) {
            if (program.exists(name))
                carried = QFile::copy(program.filePath(name), config.filePath(name)) || carried;
        }
    }
    return {userConfigDirectory, carried ? programDirectory : QString()};
}

DataDirectory dataDirectory()
{
    return chooseDataDirectory(QCoreApplication::applicationDirPath(), QString::fromUtf8(ROLVEX_INSTALLED_BINDIR),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString carriedOverMessage(const DataDirectory &directory)
{
    return QStringLiteral("Rolvex 所在的文件夹不能写入：%1\n名单和设置已复制到下面的文件夹，以后在那里读取和保存：\n%2")
        .arg(QDir::toNativeSeparators(directory.carriedOverFrom), QDir::toNativeSeparators(directory.path));
}
