#include "core/data_directory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace {

const QString kFiles[] = {QStringLiteral("set.ini"), QStringLiteral("data.bak")};
// The first class's round and history beside its list, and every class's absences.
const QString kSideFiles[] = {QStringLiteral("round.txt"), QStringLiteral("round-position.txt"),
                              QStringLiteral("history.txt"), QStringLiteral("absent.json")};
// The other classes' files.
const QString kClassesFolder = QStringLiteral("classes");

const QString kProbePrefix = QStringLiteral(".rolvex-write-test-");

bool takesNewFiles(const QString &directory)
{
    QTemporaryFile probe(QDir(directory).filePath(kProbePrefix + QStringLiteral("XXXXXX")));
    return probe.open();
}

// The six letters Qt puts after a temporary file's template.
bool isTemporarySuffix(QStringView suffix)
{
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
           });
}

// A file of the program's (one of `names`, or any of `suffix` in the
// classes folder) with a dot and six letters after it: what an atomic write
// leaves when the program is killed during it. Qt makes such a file beside
// the file being replaced (on Windows, and on Linux file systems without
// unnamed temporaries).
bool isLeftover(const QString &fileName, const QStringList &names, const QString &suffix)
{
    const qsizetype dot = fileName.size() - 7;
    if (dot < 1 || fileName[dot] != u'.' || !isTemporarySuffix(QStringView(fileName).sliced(dot + 1)))
        return false;
    const QStringView file = QStringView(fileName).first(dot);
    return names.contains(file) || (!suffix.isEmpty() && file.endsWith(suffix) && file.size() > suffix.size());
}

void removeLeftovers(const QDir &folder, const QStringList &names, const QString &suffix, const QString &prefix,
                     const QDateTime &before)
{
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        const bool probe =
            !prefix.isEmpty() && name.startsWith(prefix) && isTemporarySuffix(QStringView(name).sliced(prefix.size()));
        if ((probe || isLeftover(name, names, suffix)) && file.lastModified() < before)
            QFile::remove(file.filePath());
    }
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

// Copies the program's data from one folder into another; gives back the
// files that could not be copied. A copy never replaces a file.
QStringList carryOver(const QDir &from, const QDir &to)
{
    QStringList names;
    for (const QString &name : kFiles)
        names.append(name);
    for (const QString &name : kSideFiles)
        names.append(name);
    const QDir classes(from.filePath(kClassesFolder));
    if (classes.exists()) {
        to.mkpath(kClassesFolder);
        for (const QString &name : classes.entryList(QDir::Files | QDir::Hidden))
            names.append(kClassesFolder + u'/' + name);
    }
    QStringList leftBehind;
    for (const QString &name : names) {
        if (from.exists(name) && !QFile::copy(from.filePath(name), to.filePath(name)))
            leftBehind.append(from.filePath(name));
    }
    return leftBehind;
}

} // namespace

DataDirectory chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                                  const QString &userConfigDirectory)
{
    const QDir program(programDirectory);
    const bool filesHere = program.exists(kFiles[0]) || program.exists(kFiles[1]);
    if (filesHere && (takesNewFiles(programDirectory) || filesWritable(program)))
        return {programDirectory, {}, {}};
    const bool installed =
        QFileInfo(programDirectory).canonicalFilePath() == QFileInfo(installedBinDirectory).canonicalFilePath();
    if (!filesHere && !installed && takesNewFiles(programDirectory))
        return {programDirectory, {}, {}};

    QDir().mkpath(userConfigDirectory);
    const QDir config(userConfigDirectory);
    if (filesHere && !config.exists(kFiles[0]) && !config.exists(kFiles[1]))
        return {userConfigDirectory, programDirectory, carryOver(program, config)};
    return {userConfigDirectory, {}, {}};
}

void removeLeftoverTemporaries(const QString &directory, const QDateTime &now)
{
    const QDateTime before = now.addSecs(-kLeftoverAgeSeconds);
    QStringList names;
    for (const QString &name : kFiles)
        names.append(name);
    for (const QString &name : kSideFiles)
        names.append(name);
    const QDir folder(directory);
    removeLeftovers(folder, names, {}, kProbePrefix, before);
    // Every file of a class there ends in ".txt".
    removeLeftovers(QDir(folder.filePath(kClassesFolder)), {}, QStringLiteral(".txt"), {}, before);
}

DataDirectory dataDirectory()
{
    return chooseDataDirectory(QCoreApplication::applicationDirPath(), QString::fromUtf8(ROLVEX_INSTALLED_BINDIR),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString carriedOverMessage(const DataDirectory &directory)
{
    QString message =
        QCoreApplication::translate(
            "DataDirectory",
            "Rolvex 所在的文件夹不能写入：%1\n名单、设置、各班级和点名记录以后在下面的文件夹读取和保存：\n%2\n")
            .arg(QDir::toNativeSeparators(directory.carriedOverFrom), QDir::toNativeSeparators(directory.path));
    if (directory.leftBehind.isEmpty())
        return message + QCoreApplication::translate("DataDirectory", "原来的文件都已复制过去。");
    message += QCoreApplication::translate("DataDirectory", "下面的文件没能复制过去，仍在原来的文件夹：");
    for (const QString &path : directory.leftBehind)
        message += u'\n' + QDir::toNativeSeparators(path);
    return message;
}
