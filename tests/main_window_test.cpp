#include "app/name_label.h"
#include "dialogs/pick_count_dialog.h"
#include "support/file_size_limit.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"
#include "support/system_text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

TEST_F(MainWindowTest, FirstStartWithoutFiles)
{
    MainWindow &w = start();
    EXPECT_EQ(w.windowTitle(), "Rolvex- V" ROLVEX_VERSION) << "the version the build is made for";
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.size(), QSize(473, 149));
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(Drive::nameLabel(w)->font().family(), "宋体");
    EXPECT_EQ(Drive::nameLabel(w)->font().pointSize(), 60);
    EXPECT_TRUE(Drive::nameLabel(w)->font().bold());
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(w.nameFontColor(), "clLime");
    EXPECT_FALSE(Drive::countdownLabel(w)->isVisibleTo(&w));
    EXPECT_EQ(Drive::countdownLabel(w)->pos(), QPoint(8, 8));

    const Options &s = w.options();
    EXPECT_FALSE(s.speakNames || s.listOrder || s.flashBeforeCall || s.minimizeAfterCall || s.minimizeAfterStart);
    EXPECT_TRUE(s.countdownEndSound);
#ifdef Q_OS_WIN
    EXPECT_EQ(s.voiceName, "Microsoft Simplified Chinese");
#else
    EXPECT_EQ(s.voiceName, "") << "the Chinese voice is chosen from the installed ones";
#endif
    EXPECT_EQ(w.hotKeys().combinations()[0], (KeyCombination{115, 0}));
    EXPECT_EQ(w.hotKeys().combinations()[1], (KeyCombination{114, 0}));
    EXPECT_EQ(w.hotKeys().combinations()[2], (KeyCombination{117, 0}));
    EXPECT_EQ(w.autoMinimize().delayMs(), 5000);
    // Nothing runs: no minimise comes, however long the window waits.
    clock.advance(3600 * 1000);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    EXPECT_FALSE(w.rollCall().isFlashing() || w.countdown().isRunning());
    EXPECT_FALSE(Drive::action(w, "borderless")->isChecked() || Drive::action(w, "transparent")->isChecked());

    // A missing list is a first start: no error, only the offer to make one
    // once the window shows; start-up still completes.
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
    EXPECT_TRUE(w.rollCall().names().isEmpty());
    w.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.messages->questions.size() == 1; }));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// A list that is there but cannot be read is an error, told with its path
// and the system's reason, and is no first start.
TEST_F(MainWindowTest, UnreadableListIsAnErrorNotAFirstStart)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("data.bak"));
    MainWindow &w = start();
    ASSERT_NO_FATAL_FAILURE(showWithList());
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file \"" +
                                                        QDir::toNativeSeparators(dir.file("data.bak"))));
    w.show();
    QTest::qWait(20);
    EXPECT_TRUE(recorded.messages->questions.isEmpty());
    EXPECT_TRUE(w.rollCall().names().isEmpty());
}

TEST_F(MainWindowTest, MenuItemsInOrder)
{
    MainWindow &w = start();
    QStringList captions;
    for (QAction *action : Drive::menu(w)->actions())
        captions.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, (QStringList{"点名", "抽取多人…", "撤销点名", "倒计时", "名单设置", "班级", "今日缺席…",
                                     "点名记录", "其它设置", "最小化", "无边框", "窗口透明", "-", "关于", "退出软件"}));
    EXPECT_TRUE(Drive::action(w, "borderless")->isCheckable());
    EXPECT_TRUE(Drive::action(w, "transparent")->isCheckable());
}

TEST_F(MainWindowTest, StartUpReadsTheSettingsFile)
{
    MainWindow &w = start("[set]\r\nformwidth=600\r\nformheight=200\r\nformleft=30\r\nformtop=40\r\n"
                          "labelfontsize=24\r\nlabelfontname=Serif\r\nlabelfontcolor=clwhite\r\nbackcolor=$00FF0000\r\n"
                          "BorderStyleNone=1\r\nFormTransparent=1\r\ncantts=1\r\nshunxu=1\r\nttsname=V\r\n"
                          "HotKey_Key=0x70\r\nHotKey_Shift=2\r\nmintime=3\r\ncanautomin=1\r\nsoftautomin=1\r\n"
                          "canrun=1\r\ncanplaywav=0\r\nsavehistory=1\r\n",
                          "张三\r\n李四\r\n");
    EXPECT_EQ(w.size(), QSize(600, 200));
    EXPECT_EQ(w.pos(), QPoint(30, 40));
    EXPECT_EQ(Drive::nameLabel(w)->font().pointSize(), 24);
    EXPECT_EQ(Drive::nameLabel(w)->font().family(), "Serif");
    EXPECT_EQ(w.nameFontColor(), "clwhite");
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(Drive::action(w, "borderless")->isChecked() && Drive::action(w, "transparent")->isChecked());
    EXPECT_TRUE(w.options().speakNames && w.options().listOrder && w.options().flashBeforeCall &&
                w.options().minimizeAfterCall && w.options().minimizeAfterStart && w.options().recordHistory);
    EXPECT_FALSE(w.options().countdownEndSound);
    EXPECT_EQ(w.hotKeys().combinations()[0], (KeyCombination{0x70, 2}));
    EXPECT_EQ(w.autoMinimize().delayMs(), 3000);
    // Both minimises armed: the delay after a call, and five seconds after start-up.
    clock.advance(3000);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
    clock.advance(2000);
    EXPECT_EQ(recorded.application->minimizeCount, 2);
    ASSERT_NO_FATAL_FAILURE(showWithList());
    EXPECT_EQ(w.rollCall().names(), (QStringList{"张三", "李四"}));
    EXPECT_EQ(w.rollCall().order(), (rollcall::CallOrderList{0, 1}));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(MainWindowTest, UnreadableColoursFallBackToTheKeyDefaults)
{
    MainWindow &w = start("[set]\nlabelfontcolor=pink\nbackcolor=\n", "a\n");
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Drive::nameLabel(w)->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w.nameFontColor(), "pink") << "written back as it was read";
}

TEST_F(MainWindowTest, MinimiseTimers)
{
    MainWindow &w = start("[set]\ncanautomin=1\nsoftautomin=1\nmintime=2\n", "a\n");
    const int &minimised = recorded.application->minimizeCount;
    // The delay after a call, armed at start-up, and the one after start-up
    // each minimise once, to the millisecond.
    clock.advance(1999);
    EXPECT_EQ(minimised, 0);
    clock.advance(1);
    EXPECT_EQ(minimised, 1);
    clock.advance(2999);
    EXPECT_EQ(minimised, 1);
    clock.advance(1);
    EXPECT_EQ(minimised, 2);
    clock.advance(10000);
    EXPECT_EQ(minimised, 2);

    // A countdown command's delay minimises once too.
    w.startOrExtendCountdown();
    clock.advance(1999);
    EXPECT_EQ(minimised, 2);
    clock.advance(1);
    EXPECT_EQ(minimised, 3);
    clock.advance(10000);
    EXPECT_EQ(minimised, 3);

    w.minimize();
    EXPECT_EQ(minimised, 4);
}

TEST_F(MainWindowTest, ZeroDelayNeverMinimises)
{
    start("[set]\ncanautomin=1\nmintime=0\n", "a\n");
    clock.advance(3600 * 1000);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
}

TEST_F(MainWindowTest, ClickOnTheNameCalls)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    w.show();
    QTest::mouseClick(Drive::nameLabel(w), Qt::LeftButton);
    EXPECT_EQ(Drive::nameText(w), "first");
    Drive::action(w, "call")->trigger();
    EXPECT_EQ(Drive::nameText(w), "second");
    EXPECT_EQ(recorded.application->restoreCount, 2);
}

TEST_F(MainWindowTest, EmptyListSaysWhereToFillIt)
{
    MainWindow &w = start("", "");
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "ready");
    ASSERT_EQ(recorded.messages->plain.size(), 1);
    EXPECT_TRUE(recorded.messages->plain[0].contains("名单设置"));
}

TEST_F(MainWindowTest, ShutdownWritesTheWindowStateInOrder)
{
    MainWindow &w = start("; kept\n[set]\nshunxu=1\nlabelfontcolor=clwhite\nbackcolor=clwhite\n", "a\n");
    w.resize(500, 160);
    w.move(12, 34);
    w.quit();
    EXPECT_EQ(dir.read("set.ini"), "; kept\n[set]\nshunxu=1\nlabelfontcolor=clwhite\nbackcolor=clWhite\n"
                                   "formwidth=500\nformheight=160\nformleft=12\nformtop=34\nlabelfontsize=60\n"
                                   "labelfontname=" +
                                       systemText("宋体") + "\nBorderStyleNone=0\nFormTransparent=0\n");
    EXPECT_TRUE(w.rollCall().names().isEmpty());
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(MainWindowTest, RefusedShutdownWriteIsShownAndKeepsTheOldFile)
{
    const QByteArray old = "[set]\nformwidth=600\nformheight=200\n; a comment long enough to pass the limit\n";
    MainWindow &w = start(old, "a\n");
    w.resize(300, 100);

    {
        const FileSizeLimit limit(16); // smaller than the file
        if (!limit.active())
            GTEST_SKIP() << "this system has no limit on the size of written files";
        w.close();
    }

    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_EQ(recorded.messages->errors[0], "Unable to write to " + dir.file("set.ini") + ".");
    EXPECT_EQ(dir.read("set.ini"), old);
    EXPECT_TRUE(w.rollCall().names().isEmpty()) << "shutdown goes on";
}

TEST_F(MainWindowTest, DialogsStopTheTimersAndReArmTheMinimise)
{
    MainWindow &w = start("[set]\ncanautomin=1\ncanrun=1\nsoftautomin=1\n", "a\nb\n");
    w.callName();
    ASSERT_TRUE(w.rollCall().isFlashing());
    flashTick();
    const QString flashed = Drive::nameText(w);
    bool timersStoppedWhileOpen = false;
    ASSERT_TRUE(whileDialogOpen(*Drive::action(w, "history"), [&] {
        // Long past both minimises' delays: no minimise, no flash.
        clock.advance(60000);
        timersStoppedWhileOpen =
            recorded.application->minimizeCount == 0 && !w.rollCall().isFlashing() && Drive::nameText(w) == flashed;
    }));
    EXPECT_TRUE(timersStoppedWhileOpen);
    // Closed, the minimise after a call runs its full delay again (the one
    // after start-up stays stopped).
    clock.advance(4999);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    clock.advance(1);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
    clock.advance(60000);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
    // An interrupted flash keeps its remaining ticks: three more, then the name.
    w.callName();
    for (int tick = 0; tick < 3; ++tick)
        flashTick();
    EXPECT_TRUE(w.rollCall().isFlashing());
    flashTick();
    EXPECT_FALSE(w.rollCall().isFlashing());
}

// A call first stops the automatic minimise; the name it shows arms it
// again, with the full delay, while the options ask for it.
TEST_F(MainWindowTest, ACallStopsTheMinimiseAndItsNameArmsItWhenAsked)
{
    MainWindow &w = start("[set]\nshunxu=1\ncanautomin=1\ncanrun=1\nmintime=5\n", "a\nb\n");
    const int &minimised = recorded.application->minimizeCount;
    // The delay armed at start-up would end during the flash.
    clock.advance(5000 - rollcall::RollCall::kFlashTicks * rollcall::RollCall::kFlashIntervalMs);
    w.callName();
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        flashTick();
    EXPECT_EQ(Drive::nameText(w), "a");
    EXPECT_EQ(minimised, 0) << "stopped while the flash runs";
    clock.advance(4999);
    EXPECT_EQ(minimised, 0);
    clock.advance(1);
    EXPECT_EQ(minimised, 1) << "the full delay after the name";

    // Not asked for, a name arms nothing.
    window.reset();
    MainWindow &again = start("[set]\nshunxu=1\ncanautomin=0\ncanrun=1\nmintime=5\n", "a\nb\n");
    again.callName();
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        flashTick();
    EXPECT_EQ(Drive::nameText(again), "a");
    clock.advance(3600 * 1000);
    EXPECT_EQ(minimised, 1);
}

namespace {

// Answers the next 抽取多人 dialog with a count, or cancels it (0); returns
// the count it offered.
std::shared_ptr<int> answerPickDialog(int count)
{
    auto offered = std::make_shared<int>(-1);
    QTimer::singleShot(0, [offered, count] {
        auto *dialog = qobject_cast<PickCountDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *offered = dialog->count();
        if (count == 0) {
            dialog->reject();
            return;
        }
        findWidget<QSpinBox>(*dialog, "count").setValue(count);
        dialog->accept();
    });
    return offered;
}

} // namespace

TEST_F(MainWindowTest, PickSeveralAsksHowManyAndRemembersIt)
{
    MainWindow &w = start("", "甲\n乙\n丙\n丁\n戊\n己\n");
    std::shared_ptr<int> offered = answerPickDialog(3);
    Drive::action(w, "pick")->trigger();
    EXPECT_EQ(*offered, 4) << "four at first";
    QStringList shown = Drive::nameText(w).split('\n');
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 3);
    EXPECT_TRUE(dir.read("set.ini").contains("pickcount=3"));

    offered = answerPickDialog(0); // 取消: nothing called
    const QString before = Drive::nameText(w);
    Drive::action(w, "pick")->trigger();
    EXPECT_EQ(*offered, 3) << "the last number chosen";
    EXPECT_EQ(Drive::nameText(w), before);

    // The next start offers it again.
    window.reset();
    MainWindow &again = start();
    offered = answerPickDialog(6);
    Drive::action(again, "pick")->trigger();
    EXPECT_EQ(*offered, 3);
    shown = Drive::nameText(again).split('\n');
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"丁", "丙", "乙", "己", "戊", "甲"})) << "as many as the list holds";
}

// A pick of four as the window paints it fills the name area in two rows
// of large type, with the name font sized in points or, as a negative
// labelfontsize says, in pixels.
TEST_F(MainWindowTest, APickFillsTheNameAreaWhateverTheFontsUnit)
{
    for (const QByteArray nameSize : {"60", "-80"}) {
        SCOPED_TRACE(nameSize.toStdString());
        window.reset();
        MainWindow &w =
            start("[set]\nshunxu=1\npickcount=4\nlabelfontsize=" + nameSize + "\n", "欧阳娜娜\n王五\n李四\n张三\n");
        w.show();
        w.pickAgain(); // four, as the last pick
        NameLabel &label = *Drive::nameLabel(w);
        const QImage shot = label.grab().toImage();
        // The rows and columns that hold some of the names' colour.
        QRect ink;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == label.palette().color(QPalette::WindowText))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_GT(ink.height(), label.height() * 2 / 3) << "two rows of large type";
        EXPECT_GT(ink.width(), label.width() / 2);
    }
}

TEST_F(MainWindowTest, PickSeveralNeedsTwoNames)
{
    MainWindow &w = start("", "甲\n");
    Drive::action(w, "pick")->trigger();
    EXPECT_EQ(recorded.messages->plain, QStringList{"名单里只有一个名字，请用“点名”。"});
    EXPECT_EQ(Drive::nameText(w), "ready");
}

#ifndef Q_OS_WIN
// The list is read once the window shows, on a thread of its own. A list
// slow to come (here a pipe that gets its names only when the test writes
// them, as a slow network folder gives them) keeps no call from being
// answered: the call waits, says so in the name area, and is answered once
// the list is in; a second call waits behind it.
using ListReadTestOnLinux = MainWindowTest; // a pipe as the list

TEST_F(ListReadTestOnLinux, CallsDuringASlowListReadWaitAndAreAnswered)
{
    dir.write("set.ini", "[set]\nshunxu=1\nsavehistory=1\n");
    ASSERT_EQ(mkfifo(dir.file("data.bak").toLocal8Bit().constData(), 0600), 0);
    MainWindow &w = start();
    w.show();
    // The read begins as the window has shown, and waits for the pipe's writer.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.listIn());

    Drive::action(w, "call")->trigger();
    EXPECT_EQ(Drive::nameText(w), "");
    EXPECT_TRUE(Drive::countdownLabel(w)->isVisible());
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "正在读取名单…") << "waited for, and said so";
    Drive::action(w, "call")->trigger();
    EXPECT_TRUE(recorded.messages->plain.isEmpty()) << "not an empty list";

    QFile pipe(dir.file("data.bak"));
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write("张三\n李四\n王五\n");
    pipe.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.listIn(); }, 5000));
    EXPECT_EQ(Drive::nameText(w), "李四") << "both calls answered, in turn";
    EXPECT_FALSE(Drive::countdownLabel(w)->isVisible());
    EXPECT_EQ(w.rollCall().position(), 2);
    EXPECT_EQ(dir.read("history.txt").count('\n'), 2);
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}
#endif
