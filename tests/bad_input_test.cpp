// Files that people edit by hand or copy between machines: whatever they
// hold, start-up completes with the described defaults or error, and
// shutdown never leaves a file truncated.
#include "shell/name_label.h"
#include "support/main_window_fixture.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace

TEST_F(MainWindowTest, BadSettingsFilesStartWithDefaults)
{
    const struct
    {
        const char *what;
        QByteArray file;
        int width;
        int fontSize;
        int minimizeMs;
        QColor back;
    } cases[] = {
        {"binary", randomBytes(4096, 1), 473, 60, 5000, Qt::black},
        {"a 100,000-character line", "[set]\n" + QByteArray(100000, 'x') + "\nformwidth=500\n", 500, 60, 5000,
         Qt::black},
        {"a 100,000-character value", "[set]\nformwidth=" + QByteArray(100000, '7') + "\n", 473, 60, 5000,
         Qt::black},
        {"duplicate sections and keys", "[set]\nformwidth=500\nformwidth=600\n[set]\nformwidth=700\n", 500, 60, 5000,
         Qt::black},
        {"keys outside set", "formwidth=500\n[other]\nformwidth=600\nbackcolor=clWhite\n", 473, 60, 5000, Qt::black},
        {"numbers out of range", "[set]\nformwidth=4294967296\nlabelfontsize=-99999999999\nmintime=99999999\n", 473,
         60, 86400000, Qt::black},
        {"negative delay", "[set]\nmintime=-5\n", 473, 60, 0, Qt::black},
        {"colours that are no colours", "[set]\nbackcolor=clPink\nlabelfontcolor=#00ff00\n", 473, 60, 5000,
         Qt::black},
        {"NUL bytes", QByteArray("[set]\nformwidth=5\0\0\nbackcolor=clWhite\n", 38), 473, 60, 5000, Qt::white},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFrmMain &w = start(c.file, "a\n");
        EXPECT_EQ(w.width(), c.width);
        EXPECT_EQ(w.nameFontSize(), c.fontSize);
        EXPECT_EQ(w.MinimizeMs, c.minimizeMs);
        EXPECT_EQ(w.Label_tm->palette().color(QPalette::Window), c.back);
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
        window.reset();
    }
}

TEST_F(MainWindowTest, HugeSettingsFileIsReadAndKept)
{
    QByteArray file = "; " + QByteArray(4 * 1024 * 1024, 'c') + "\n[set]\nformwidth=501\n";
    TFrmMain &w = start(file, "a\n");
    EXPECT_EQ(w.width(), 501);
    w.close();
    const QByteArray after = dir.read("set.ini");
    EXPECT_TRUE(after.startsWith(file.left(file.size() - 4)));
    EXPECT_TRUE(after.contains("formwidth=501\n"));
}

TEST_F(MainWindowTest, BadNameLists)
{
    const struct
    {
        const char *what;
        QByteArray file;
        QStringList names;
    } cases[] = {
        {"NUL bytes", QByteArray("a\nb\0c\nd", 7), {"a", "b"}},
        {"mixed line ends", "a\r\nb\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
        {"a 1,000,000-character line", QByteArray(1000000, 'n'), {QString(1000000, u'n')}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFrmMain &w = start("", c.file);
        EXPECT_EQ(w.rollCall.Names, c.names);
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
        window.reset();
    }
}

TEST_F(MainWindowTest, BinaryOrInvalidNameListStillCalls)
{
    for (const QByteArray &file : {randomBytes(100000, 7), QByteArray("\xff\xfe\xfd\n\xc3\x28\n")}) {
        TFrmMain &w = start("[set]\nshunxu=1\n", file);
        EXPECT_FALSE(w.rollCall.Names.isEmpty());
        w.N11Click();
        EXPECT_EQ(w.Label_tm->text(), w.rollCall.Names[0]);
        window.reset();
    }
}

TEST_F(MainWindowTest, NameListThatIsADirectory)
{
    QDir(dir.path()).mkdir("data.bak");
    TFrmMain &w = start();
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file \"" + QDir::toNativeSeparators(dir.file("data.bak"))))
        << recorded.messages->errors[0].toStdString();
    EXPECT_TRUE(w.rollCall.Names.isEmpty());
    w.N11Click();
    EXPECT_EQ(recorded.messages->plain.size(), 1) << "the empty list is told, nothing fails";
}

TEST_F(MainWindowTest, LinkedFilesAreFollowedAndReplacedWhole)
{
    TempDir elsewhere;
    elsewhere.write("real.ini", "[set]\nformwidth=520\n");
    elsewhere.write("real.bak", "x\ny\n");
    QFile::link(elsewhere.file("real.ini"), dir.file("set.ini"));
    QFile::link(elsewhere.file("real.bak"), dir.file("data.bak"));
    TFrmMain &w = start();
    EXPECT_EQ(w.width(), 520);
    EXPECT_EQ(w.rollCall.Names, (QStringList{"x", "y"}));
    w.close();
    EXPECT_TRUE(QFileInfo(dir.file("set.ini")).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(elsewhere.read("real.ini").contains("formwidth=520\nformheight=149"));
}

// Shutdown in a program directory that is mounted read-only, and on a full
// file system: the error is shown and the previous file stays whole.
TEST(BadInputChild, ShutdownCannotWrite)
{
    if (!inNamespaceChild())
        GTEST_SKIP() << "runs inside a namespace started by the tests below";
    const QString directory = qEnvironmentVariable("ROLVEX_TEST_DIR");
    RecordingServices recorded;
    {
        TFrmMain w(recorded.services, directory);
        w.resize(321, 123);
        w.close();
    }
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_EQ(recorded.messages->errors[0], "Unable to write to " + QDir(directory).filePath("set.ini") + ".");
}

TEST(BadInput, ReadOnlyProgramDirectory)
{
    TempDir dir;
    const QByteArray old = "[set]\r\nformwidth=600\r\n";
    dir.write("set.ini", old);
    dir.write("data.bak", "a\r\n");
    const int rc = runTestInNamespace("BadInputChild.ShutdownCannotWrite",
                                      QStringLiteral("mount --bind %1 %1 && mount -o remount,bind,ro %1").arg(dir.path()),
                                      {}, {"ROLVEX_TEST_DIR=" + dir.path()});
    if (rc == -1)
        GTEST_SKIP() << "user and mount namespaces are not available here";
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(dir.read("set.ini"), old);
}

TEST(BadInput, FullDisk)
{
    TempDir dir;
    const QString mountPoint = dir.file("full");
    QDir().mkpath(mountPoint);
    // A small file system holding the files, then filled to the last block.
    const QString setup = QStringLiteral("mount -t tmpfs -o size=64k tmpfs %1 && "
                                         "printf '[set]\\r\\nformwidth=600\\r\\n' > %1/set.ini && "
                                         "printf 'a\\r\\n' > %1/data.bak && "
                                         "{ dd if=/dev/zero of=%1/filler bs=1k 2>/dev/null; true; }")
                              .arg(mountPoint);
    const QString check = QStringLiteral("printf '[set]\\r\\nformwidth=600\\r\\n' | cmp -s - %1/set.ini").arg(mountPoint);
    const int rc = runTestInNamespace("BadInputChild.ShutdownCannotWrite", setup, check,
                                      {"ROLVEX_TEST_DIR=" + mountPoint});
    if (rc == -1)
        GTEST_SKIP() << "user and mount namespaces are not available here";
    EXPECT_EQ(rc, 0) << "99: the previous set.ini was not left whole";
}
