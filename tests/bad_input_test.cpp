// Files that people edit by hand or copy between machines: whatever they
// hold, start-up completes with the described defaults or error, and
// shutdown never leaves a file truncated.
#include "app/name_label.h"
#include "core/data_directory.h"
#include "core/file_bounds.h"
#include "dialogs/name_list_editor.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

using BadInputTest = MainWindowTest;
// Window geometry the X11 desktop tests check against a real window manager,
// and symbolic links: not on Windows (tests/CMakeLists.txt).
using BadInputTestOnLinux = MainWindowTest;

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

TEST_F(BadInputTest, BadSettingsFilesStartWithDefaults)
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
        {"a 100,000-character value", "[set]\nformwidth=" + QByteArray(100000, '7') + "\n", 473, 60, 5000, Qt::black},
        {"duplicate sections and keys", "[set]\nformwidth=500\nformwidth=600\n[set]\nformwidth=700\n", 500, 60, 5000,
         Qt::black},
        {"keys outside set", "formwidth=500\n[other]\nformwidth=600\nbackcolor=clWhite\n", 473, 60, 5000, Qt::black},
        {"numbers out of range", "[set]\nformwidth=4294967296\nlabelfontsize=-99999999999\nmintime=99999999\n", 473, 60,
         86400000, Qt::black},
        {"negative delay", "[set]\nmintime=-5\n", 473, 60, 0, Qt::black},
        {"colours that are no colours", "[set]\nbackcolor=clPink\nlabelfontcolor=#00ff00\n", 473, 60, 5000, Qt::black},
        {"NUL bytes", QByteArray("[set]\nformwidth=5\0\0\nbackcolor=clWhite\n", 38), 473, 60, 5000, Qt::white},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow &w = start(c.file, "a\n");
        EXPECT_EQ(w.width(), c.width);
        EXPECT_EQ(w.nameFontSize(), c.fontSize);
        EXPECT_EQ(w.autoMinimize().delayMs(), c.minimizeMs);
        EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::Window), c.back);
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
        window.reset();
    }
}

// set.ini as editors and the Windows program leave it: with a UTF-8 mark,
// in the Chinese Windows code page, or with bytes no encoding reads. The
// values are read as written, and shutdown keeps one [set] section and
// never writes a misreading back over a value.
TEST_F(BadInputTest, SettingsFilesFromOtherEditorsAndWindows)
{
    const struct
    {
        const char *what;
        QByteArray file;
        int width;
        QString fontName;
        QByteArray keptLine;
    } cases[] = {
        {"a UTF-8 mark", "\xEF\xBB\xBF[set]\r\nformwidth=500\r\nlabelfontname=楷体\r\n", 500, "楷体",
         "\xEF\xBB\xBF[set]\r\n"},
        {"GBK", "[set]\r\nformwidth=510\r\nlabelfontname=\xCB\xCE\xCC\xE5\r\n", 510, "宋体",
         "labelfontname=\xCB\xCE\xCC\xE5\r\n"},
        // GB18030 marks the bytes it cannot read; the Windows code page drops them.
        {"no encoding", "[set]\r\nformwidth=520\r\nlabelfontname=\x81\x20X\r\n", 520,
#ifdef Q_OS_WIN
         "X",
#else
         "\uFFFD X",
#endif
         "labelfontname=\x81\x20X\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow &w = start(c.file, "a\n");
        EXPECT_EQ(w.width(), c.width);
        EXPECT_EQ(Drive::nameLabel(w)->font().family(), c.fontName);
        w.close();
        const QByteArray after = dir.read("set.ini");
        EXPECT_TRUE(after.contains(c.keptLine)) << after.toStdString();
        EXPECT_EQ(after.count("[set]"), 1);
        EXPECT_TRUE(after.contains("formheight=149")) << "the window state is written into that section";
        window.reset();
    }
}

TEST_F(BadInputTest, HugeSettingsFileIsReadAndKept)
{
    QByteArray file = "; " + QByteArray(4 * 1024 * 1024, 'c') + "\n[set]\nformwidth=501\n";
    MainWindow &w = start(file, "a\n");
    EXPECT_EQ(w.width(), 501);
    w.close();
    const QByteArray after = dir.read("set.ini");
    EXPECT_TRUE(after.startsWith(file.left(file.size() - 4)));
    EXPECT_TRUE(after.contains("formwidth=501\n"));
}

// Files far larger than the program ever writes are not read, and said so
// once; the program calls all the same, and what such a file holds is never
// replaced without the teacher having been told: set.ini is not written at
// all (not even the window's state at shutdown, which says so), the marks
// and the round are replaced by the next ones, as the message says.
TEST_F(BadInputTest, SideFilesFarTooLargeAreRefusedAndToldAndKept)
{
    const struct
    {
        const char *file;
        qint64 size;
        QByteArray setIni;
        const char *told; // the start of the message
        int errorsAtShutdown;
        bool keptAfterACall;
    } cases[] = {
        {"set.ini",
         2 * bounds::kSettingsBytes,
         {},
         "设置文件太大，不像是 Rolvex 写的，没有读取：Rolvex 用默认设置运行",
         1,
         true},
        {"absent.json", 2 * bounds::kAbsencesBytes, "[set]\nshunxu=1\n",
         "今日缺席的记录文件太大，不像是 Rolvex 写的，没有读取：今天还没有人记为缺席。", 0, true},
        {"round.txt", 2 * bounds::kRoundBytes, "[set]\nshunxu=1\nkeepround=1\n",
         "保存的这一轮太大，不像是 Rolvex 写的，没有读取：点名从新的一轮开始", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TempDir here;
        const QString path = here.file(QString::fromLatin1(c.file));
        here.write("data.bak", "甲\n乙\n");
        if (!c.setIni.isEmpty())
            here.write("set.ini", c.setIni);
        {
            // Its text first, then zeros (a sparse file, made at once).
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
            file.write("[set]\nformwidth=501\n");
            ASSERT_TRUE(file.resize(c.size));
        }
        // Its start and its size, rather than all of it.
        const auto stamp = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.read(64) + ' ' + QByteArray::number(file.size())
                                                  : QByteArray();
        };
        const QByteArray before = stamp();
        recorded.messages->errors.clear();
        window = std::make_unique<MainWindow>(recorded.services, here.path(), clock);
        showWithList(); // the round is read with the list
        ASSERT_EQ(recorded.messages->errors.size(), 1);
        const QString told = recorded.messages->errors[0];
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told))) << told.toStdString();
        const QString sizes = QString::number(c.size / bounds::kMiB) + " MB，Rolvex 写的这种文件最多 " +
                              QString::number(c.size / bounds::kMiB / 2) + " MB)";
        EXPECT_TRUE(told.endsWith(u'\n' + QDir::toNativeSeparators(path) + " (" + sizes)) << told.toStdString();
        EXPECT_EQ(window->width(), 473) << "nothing of the file was read";
        QStringList called = call(2);
        called.sort();
        EXPECT_EQ(called, (QStringList{"乙", "甲"})) << "the program calls all the same";
        EXPECT_EQ(stamp() == before, c.keptAfterACall);
        window->close();
        EXPECT_EQ(recorded.messages->errors.size(), 1 + c.errorsAtShutdown);
        if (c.errorsAtShutdown) {
            EXPECT_EQ(recorded.messages->errors.last(), told) << "the window's state is not saved over it";
        }
        if (c.keptAfterACall) {
            EXPECT_EQ(stamp(), before);
        }
        window.reset();
    }
}

TEST_F(BadInputTest, BadNameLists)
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
        MainWindow &w = start("", c.file);
        ASSERT_NO_FATAL_FAILURE(showWithList());
        EXPECT_EQ(w.rollCall().names(), c.names);
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
        window.reset();
    }
}

TEST_F(BadInputTest, BinaryOrInvalidNameListStillCalls)
{
    for (const QByteArray &file : {randomBytes(100000, 7), QByteArray("\xff\xfe\xfd\n\xc3\x28\n")}) {
        MainWindow &w = start("[set]\nshunxu=1\n", file);
        ASSERT_NO_FATAL_FAILURE(showWithList());
        EXPECT_FALSE(w.rollCall().names().isEmpty());
        w.callName();
        EXPECT_EQ(Drive::nameText(w), w.rollCall().names()[0]);
        window.reset();
    }
}

TEST_F(BadInputTest, NameListThatIsADirectory)
{
    QDir(dir.path()).mkdir("data.bak");
    MainWindow &w = start();
    ASSERT_NO_FATAL_FAILURE(showWithList());
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(
        recorded.messages->errors[0].startsWith("Cannot open file \"" + QDir::toNativeSeparators(dir.file("data.bak"))))
        << recorded.messages->errors[0].toStdString();
    EXPECT_TRUE(w.rollCall().names().isEmpty());
    w.callName();
    EXPECT_EQ(recorded.messages->plain.size(), 1) << "the empty list is told, nothing fails";
}

TEST_F(BadInputTestOnLinux, LinkedFilesAreFollowedAndReplacedWhole)
{
    TempDir elsewhere;
    elsewhere.write("real.ini", "[set]\nformwidth=520\n");
    elsewhere.write("real.bak", "x\ny\n");
    QFile::link(elsewhere.file("real.ini"), dir.file("set.ini"));
    QFile::link(elsewhere.file("real.bak"), dir.file("data.bak"));
    MainWindow &w = start();
    ASSERT_NO_FATAL_FAILURE(showWithList());
    EXPECT_EQ(w.width(), 520);
    EXPECT_EQ(w.rollCall().names(), (QStringList{"x", "y"}));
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
        MainWindow w(recorded.services, directory);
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
    const int rc =
        runTestInNamespace("BadInputChild.ShutdownCannotWrite",
                           QStringLiteral("mount --bind %1 %1 && mount -o remount,bind,ro %1").arg(dir.path()), {},
                           {"ROLVEX_TEST_DIR=" + dir.path()});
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
    const QString check =
        QStringLiteral("printf '[set]\\r\\nformwidth=600\\r\\n' | cmp -s - %1/set.ini").arg(mountPoint);
    const int rc =
        runTestInNamespace("BadInputChild.ShutdownCannotWrite", setup, check, {"ROLVEX_TEST_DIR=" + mountPoint});
    if (rc == -1)
        GTEST_SKIP() << "user and mount namespaces are not available here";
    EXPECT_EQ(rc, 0) << "99: the previous set.ini was not left whole";
}

// A folder that takes no new file while the files in it are writable (an
// administrator's lab set-up): the program stays there, and shutdown and
// the list editor save by writing the files in place.
TEST(BadInputChild, SavesInALockedFolder)
{
    if (!inNamespaceChild())
        GTEST_SKIP() << "runs inside a namespace started by the test below";
    const QString directory = qEnvironmentVariable("ROLVEX_TEST_DIR");
    EXPECT_EQ(chooseDataDirectory(directory, QStringLiteral("/nonexistent/bin"), directory + "-config").path,
              directory);
    RecordingServices recorded;
    {
        MainWindow w(recorded.services, directory);
        NameListEditor editor(w.nameListEditorContext());
        findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("新\n名单"));
        findWidget<QPushButton>(editor, "save").click();
        EXPECT_EQ(w.rollCall().names(), (QStringList{"新", "名单"}));
        w.resize(321, 123);
        w.close();
    }
    EXPECT_TRUE(recorded.messages->errors.isEmpty()) << recorded.messages->errors.join(u'\n').toStdString();
}

TEST(BadInput, LockedFolderWithWritableFiles)
{
    TempDir dir;
    dir.write("set.ini", "[set]\r\nformwidth=600\r\n");
    dir.write("data.bak", "a\r\n");
    // Each file stays a writable mount of its own inside the read-only folder.
    const QString lock = QStringLiteral("mount --bind %1/set.ini %1/set.ini && mount --bind %1/data.bak %1/data.bak && "
                                        "mount --rbind %1 %1 && mount -o remount,bind,ro %1")
                             .arg(dir.path());
    const int rc =
        runTestInNamespace("BadInputChild.SavesInALockedFolder", lock, {}, {"ROLVEX_TEST_DIR=" + dir.path()});
    if (rc == -1)
        GTEST_SKIP() << "user and mount namespaces are not available here";
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(dir.read("set.ini").startsWith("[set]\r\nformwidth=321\r\nformheight=123\r\n"))
        << dir.read("set.ini").toStdString();
    EXPECT_EQ(dir.read("data.bak"), "新\r\n名单");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no file left beside them";
}
