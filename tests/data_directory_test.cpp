#include "core/data_directory.h"
#include "support/recorders.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DataDirectory, PortableOrInstalled)
{
    TempDir root;
    const QString program = root.file("bin");
    const QString config = root.file("config/Rolvex");
    QDir().mkpath(program);

    // A writable directory that is not the installed one: beside the program.
    EXPECT_EQ(chooseDataDirectory(program, root.file("usr/bin"), config).path, program);
    EXPECT_FALSE(QDir(config).exists());
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{})
        << "the folder's test leaves nothing behind";

    // The installed directory: the user's configuration directory, made.
    const DataDirectory installed = chooseDataDirectory(program, program, config);
    EXPECT_EQ(installed.path, config);
    EXPECT_TRUE(installed.carriedOverFrom.isEmpty());
    EXPECT_TRUE(QDir(config).exists());

    // Files already beside an installed program stay in use.
    root.write("bin/data.bak", "a\n");
    EXPECT_EQ(chooseDataDirectory(program, program, config).path, program);
}

// Everything the program keeps in its folder: settings, the first class's
// list, round and history, a second class with its own, and the absences.
const char *const kProgramFiles[][2] = {
    {"set.ini", "[set]\r\nformwidth=600\r\nkeepround=1\r\ncurrentclass=二班\r\n"},
    {"data.bak", "a\r\n"},
    {"round.txt", "Rolvex round 1 1 1\na\n"},
    {"round-position.txt", "1 1\n"},
    {"history.txt", "2026-12-01 08:00:00\ta\n"},
    {"absent.json", "{\"classes\":{\"二班\":[\"C\"]},\"day\":\"2026-12-01\"}"},
    {"classes/二班.txt", "B\r\nC\r\n"},
    {"classes/二班.round.txt", "Rolvex round 2 1 2\nC\nB\n"},
    {"classes/二班.round-position.txt", "2 1\n"},
    {"classes/二班.history.txt", "2026-12-01 08:01:00\tC\n"},
};

// The program's folder as an administrator may leave it: mounted read-only,
// which refuses every write even to root.
TEST(DataDirectoryChild, ReadOnlyFolder)
{
    if (!inNamespaceChild())
        GTEST_SKIP() << "runs inside a namespace started by the tests below";
    const QString program = qEnvironmentVariable("ROLVEX_TEST_DIR");
    const QString config = qEnvironmentVariable("ROLVEX_CONFIG_DIR");
    // A file the per-user folder refuses (a folder stands in its way).
    const QString blocked = qEnvironmentVariable("ROLVEX_BLOCKED");
    const bool filesHere = QDir(program).exists("data.bak");

    const DataDirectory first = chooseDataDirectory(program, QStringLiteral("/nonexistent/bin"), config);
    EXPECT_EQ(first.path, config);
    EXPECT_EQ(first.carriedOverFrom, filesHere ? program : QString());
    if (filesHere) {
        for (const auto &[name, bytes] : kProgramFiles) {
            if (QString::fromUtf8(name) != blocked) {
                EXPECT_EQ(readAll(QDir(config).filePath(QString::fromUtf8(name))), bytes) << name;
            }
        }
        const QString message = carriedOverMessage(first);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(config)));
        if (blocked.isEmpty()) {
            EXPECT_TRUE(first.leftBehind.isEmpty());
            EXPECT_TRUE(message.endsWith("原来的文件都已复制过去。"));
        } else {
            const QString left = QDir(program).filePath(blocked);
            EXPECT_EQ(first.leftBehind, QStringList{left});
            EXPECT_TRUE(
                message.endsWith("下面的文件没能复制过去，仍在原来的文件夹：\n" + QDir::toNativeSeparators(left)))
                << message.toStdString();
        }
    }
    // Told once: the next start finds the files where they now live.
    const DataDirectory second = chooseDataDirectory(program, QStringLiteral("/nonexistent/bin"), config);
    EXPECT_EQ(second.path, config);
    EXPECT_TRUE(second.carriedOverFrom.isEmpty());
    if (!filesHere || !blocked.isEmpty())
        return;

    // The program starts in the per-user folder where it was left: in the
    // second class, going on with its round.
    RecordingServices recorded;
    MainWindow window(recorded.services, config);
    EXPECT_EQ(Drive::classItems(window), (QStringList{"默认班级", "*二班"}));
    Drive::action(window, "call")->trigger();
    EXPECT_EQ(Drive::nameText(window), "B");
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST(DataDirectory, ReadOnlyProgramFolderMovesToTheUsersFolder)
{
    const struct
    {
        const char *name;
        bool filesHere;
        const char *blocked;
    } cases[] = {
        {"with every file", true, ""},
        {"empty", false, ""},
        {"one file refused", true, "classes/二班.history.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir program;
        TempDir config;
        if (c.filesHere) {
            QDir(program.path()).mkpath("classes");
            for (const auto &[name, bytes] : kProgramFiles)
                program.write(QString::fromUtf8(name), bytes);
        }
        if (*c.blocked)
            QDir(config.path()).mkpath(QString::fromUtf8(c.blocked));
        const int rc = runTestInNamespace(
            "DataDirectoryChild.ReadOnlyFolder",
            QStringLiteral("mount --bind %1 %1 && mount -o remount,bind,ro %1").arg(program.path()), {},
            {"ROLVEX_TEST_DIR=" + program.path(), "ROLVEX_CONFIG_DIR=" + config.path(),
             "ROLVEX_BLOCKED=" + QString::fromUtf8(c.blocked)});
        if (rc == -1)
            GTEST_SKIP() << "user and mount namespaces are not available here";
        EXPECT_EQ(rc, 0);
    }
}

// What a kill during an atomic write leaves (the new file, named after the
// one it was to replace and Qt's six letters) goes at the next start once it
// is old enough that no running copy can still be writing it; nothing else
// in the folder is touched.
TEST(DataDirectory, LeftoverTemporariesOfTheProgramsOwnFilesAreRemoved)
{
    TempDir dir;
    QDir(dir.path()).mkdir("classes");
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime stale = now.addSecs(-kLeftoverAgeSeconds - 60);
    const QDateTime fresh = now.addSecs(-30);
    const struct
    {
        const char *name;
        bool old;
        bool removed;
    } cases[] = {
        {"round-position.txt.aBcDeF", true, true},
        {"set.ini.QsESpe", true, true},
        {"data.bak.MJjnFJ", true, true},
        {"round.txt.kZfSuq", true, true},
        {"history.txt.nKhjlX", true, true},
        {"absent.json.WsIsex", true, true},
        {".rolvex-write-test-dZWsbd", true, true},
        {"classes/三年级二班.txt.fiBFIy", true, true},
        {"classes/三年级二班.round-position.txt.NMkVXN", true, true},
        // Being written by a second copy of the program at this moment.
        {"round-position.txt.QwErTy", false, false},
        {"classes/二班.history.txt.QwErTy", false, false},
        // The program's files themselves, and files that are not its own.
        {"round-position.txt", true, false},
        {"classes/二班.txt", true, false},
        {"notes.txt.aBcDeF", true, false},
        {"set.ini.aBcDe", true, false},
        {"set.ini.aBcDeFg", true, false},
        {"set.ini.aBc1eF", true, false},
        {"set.ini-aBcDeF", true, false},
        {".txt.aBcDeF", true, false},
        {"classes/.txt.aBcDeF", true, false},
        {"classes/notes.doc.aBcDeF", true, false},
        {"other/set.ini.aBcDeF", true, false},
    };
    QDir(dir.path()).mkdir("other");
    for (const auto &c : cases) {
        dir.write(QString::fromUtf8(c.name), "x");
        QFile file(dir.file(QString::fromUtf8(c.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(c.old ? stale : fresh, QFileDevice::FileModificationTime));
    }
    removeLeftoverTemporaries(dir.path(), now);
    for (const auto &c : cases)
        EXPECT_EQ(QFile::exists(dir.file(QString::fromUtf8(c.name))), !c.removed) << c.name;
}
