#include "app/name_label.h"
#include "dialogs/pick_count_dialog.h"
#include "support/file_size_limit.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/system_text.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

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

    const Options &s = Drive::options(w);
    EXPECT_FALSE(s.speakNames || s.listOrder || s.flashBeforeCall || s.minimizeAfterCall || s.minimizeAfterStart);
    EXPECT_TRUE(s.countdownEndSound);
#ifdef Q_OS_WIN
    EXPECT_EQ(s.voiceName, "Microsoft Simplified Chinese");
#else
    EXPECT_EQ(s.voiceName, "") << "the Chinese voice is chosen from the installed ones";
#endif
    EXPECT_EQ(Drive::hotKeys(w).combinations()[0], (KeyCombination{115, 0}));
    EXPECT_EQ(Drive::hotKeys(w).combinations()[1], (KeyCombination{114, 0}));
    EXPECT_EQ(Drive::hotKeys(w).combinations()[2], (KeyCombination{117, 0}));
    EXPECT_EQ(Drive::autoMinimize(w).delayMs(), 5000);
    EXPECT_EQ(Drive::autoMinimize(w).afterCallTimer().interval(), 5000);
    EXPECT_FALSE(Drive::autoMinimize(w).afterCallTimer().isEnabled() ||
                 Drive::autoMinimize(w).afterStartTimer().isEnabled() || Drive::rollCall(w).isFlashing() ||
                 Drive::countdown(w).isRunning());
    EXPECT_FALSE(Drive::action(w, "borderless")->isChecked() || Drive::action(w, "transparent")->isChecked());

    // A missing list is a first start: no error, only the offer to make one
    // once the window shows; start-up still completes.
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
    EXPECT_TRUE(Drive::rollCall(w).names().isEmpty());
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
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file \"" +
                                                        QDir::toNativeSeparators(dir.file("data.bak"))));
    w.show();
    QTest::qWait(20);
    EXPECT_TRUE(recorded.messages->questions.isEmpty());
    EXPECT_TRUE(Drive::rollCall(w).names().isEmpty());
}

TEST_F(MainWindowTest, MenuItemsInOrder)
{
    MainWindow &w = start();
    QStringList captions;
    for (QAction *action : Drive::menu(w)->actions())
        captions.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, (QStringList{"点名", "抽取多人…", "倒计时", "名单设置", "班级", "点名记录", "其它设置",
                                     "最小化", "无边框", "窗口透明", "-", "关于", "退出软件"}));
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
    EXPECT_TRUE(Drive::options(w).speakNames && Drive::options(w).listOrder && Drive::options(w).flashBeforeCall &&
                Drive::options(w).minimizeAfterCall && Drive::options(w).minimizeAfterStart &&
                Drive::options(w).recordHistory);
    EXPECT_FALSE(Drive::options(w).countdownEndSound);
    EXPECT_EQ(Drive::hotKeys(w).combinations()[0], (KeyCombination{0x70, 2}));
    EXPECT_EQ(Drive::autoMinimize(w).delayMs(), 3000);
    EXPECT_TRUE(Drive::autoMinimize(w).afterCallTimer().isEnabled());
    EXPECT_TRUE(Drive::autoMinimize(w).afterStartTimer().isEnabled());
    EXPECT_EQ(Drive::rollCall(w).names(), (QStringList{"张三", "李四"}));
    EXPECT_EQ(Drive::rollCall(w).order(), (rollcall::CallOrderList{0, 1}));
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
    Drive::autoMinimize(w).afterStartElapsed();
    EXPECT_FALSE(Drive::autoMinimize(w).afterStartTimer().isEnabled());
    EXPECT_EQ(recorded.application->minimizeCount, 1);

    Drive::autoMinimize(w).afterCountdownCommand();
    Drive::autoMinimize(w).afterCallElapsed();
    EXPECT_FALSE(Drive::autoMinimize(w).afterCallTimer().isEnabled());
    EXPECT_EQ(Drive::autoMinimize(w).afterCallTimer().interval(), 2000);
    EXPECT_EQ(recorded.application->minimizeCount, 2);

    w.minimize();
    EXPECT_EQ(recorded.application->minimizeCount, 3);
}

TEST_F(MainWindowTest, ZeroDelayNeverMinimises)
{
    MainWindow &w = start("[set]\ncanautomin=1\nmintime=0\n", "a\n");
    EXPECT_TRUE(Drive::autoMinimize(w).afterCallTimer().isEnabled());
    EXPECT_FALSE(Drive::autoMinimize(w).afterCallTimer().isTicking());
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
    EXPECT_TRUE(Drive::rollCall(w).names().isEmpty());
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
    EXPECT_TRUE(Drive::rollCall(w).names().isEmpty()) << "shutdown goes on";
}

TEST_F(MainWindowTest, DialogsStopTheTimersAndReArmTheMinimise)
{
    MainWindow &w = start("[set]\ncanautomin=1\ncanrun=1\nsoftautomin=1\n", "a\nb\n");
    w.callName();
    ASSERT_TRUE(Drive::rollCall(w).isFlashing());
    Drive::flashTick(w);
    bool timersStoppedWhileOpen = false;
    Drive::runDialog(w, [&] {
        timersStoppedWhileOpen = !Drive::autoMinimize(w).afterCallTimer().isEnabled() &&
                                 !Drive::autoMinimize(w).afterStartTimer().isEnabled() &&
                                 !Drive::rollCall(w).isFlashing();
        auto dialog = std::make_unique<QDialog>(&w);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    EXPECT_TRUE(timersStoppedWhileOpen);
    EXPECT_TRUE(Drive::autoMinimize(w).afterCallTimer().isEnabled());
    // An interrupted flash keeps its remaining ticks: three more, then the name.
    w.callName();
    for (int tick = 0; tick < 3; ++tick)
        Drive::flashTick(w);
    EXPECT_TRUE(Drive::rollCall(w).isFlashing());
    Drive::flashTick(w);
    EXPECT_FALSE(Drive::rollCall(w).isFlashing());
}

// A call first stops the automatic minimise; the name it shows arms it
// again, with the full delay, while the options ask for it.
TEST_F(MainWindowTest, ACallStopsTheMinimiseAndItsNameArmsItWhenAsked)
{
    MainWindow &w = start("[set]\nshunxu=1\ncanautomin=1\ncanrun=1\nmintime=5\n", "a\nb\n");
    const IntervalTimer &afterCall = Drive::autoMinimize(w).afterCallTimer();
    ASSERT_TRUE(afterCall.isEnabled()) << "armed at start-up";
    w.callName();
    EXPECT_FALSE(afterCall.isEnabled()) << "while the flash runs";
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        Drive::flashTick(w);
    EXPECT_EQ(Drive::nameText(w), "a");
    EXPECT_TRUE(afterCall.isEnabled());
    EXPECT_EQ(afterCall.interval(), 5000);

    Drive::optionsToChange(w).minimizeAfterCall = false;
    w.callName();
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        Drive::flashTick(w);
    EXPECT_EQ(Drive::nameText(w), "b");
    EXPECT_FALSE(afterCall.isEnabled());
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
        MainWindow &w = start("[set]\nshunxu=1\nlabelfontsize=" + nameSize + "\n", "欧阳娜娜\n王五\n李四\n张三\n");
        w.show();
        Drive::rollCall(w).pick(4);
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
