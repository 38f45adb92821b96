#include "core/data_directory.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"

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

// The program's folder as an administrator may leave it: mounted read-only,
// which refuses every write even to root.
TEST(DataDirectoryChild, ReadOnlyFolder)
{
    if (!inNamespaceChild())
        GTEST_SKIP() << "runs inside a namespace started by the tests below";
    const QString program = qEnvironmentVariable("ROLVEX_TEST_DIR");
    const QString config = qEnvironmentVariable("ROLVEX_CONFIG_DIR");
    const bool filesHere = QDir(program).exists("data.bak");

    const DataDirectory first = chooseDataDirectory(program, QStringLiteral("/nonexistent/bin"), config);
    EXPECT_EQ(first.path, config);
    EXPECT_EQ(first.carriedOverFrom, filesHere ? program : QString());
    if (filesHere) {
        EXPECT_EQ(readAll(QDir(config).filePath("data.bak")), "a\r\n");
        EXPECT_EQ(readAll(QDir(config).filePath("set.ini")), "[set]\r\nformwidth=600\r\n");
        const QString message = carriedOverMessage(first);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(config)));
    }
    // Told once: the next start finds the files where they now live.
    const DataDirectory second = chooseDataDirectory(program, QStringLiteral("/nonexistent/bin"), config);
    EXPECT_EQ(second.path, config);
    EXPECT_TRUE(second.carriedOverFrom.isEmpty());
}

TEST(DataDirectory, ReadOnlyProgramFolderMovesToTheUsersFolder)
{
    for (const bool filesHere : {true, false}) {
        SCOPED_TRACE(filesHere ? "with a list and settings" : "empty");
        TempDir program;
        TempDir config;
        if (filesHere) {
            program.write("set.ini", "[set]\r\nformwidth=600\r\n");
            program.write("data.bak", "a\r\n");
        }
        const int rc =
            runTestInNamespace("DataDirectoryChild.ReadOnlyFolder",
                               QStringLiteral("mount --bind %1 %1 && mount -o remount,bind,ro %1").arg(program.path()),
                               {}, {"ROLVEX_TEST_DIR=" + program.path(), "ROLVEX_CONFIG_DIR=" + config.path()});
        if (rc == -1)
            GTEST_SKIP() << "user and mount namespaces are not available here";
        EXPECT_EQ(rc, 0);
    }
}
