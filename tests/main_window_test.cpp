#include "app/name_label.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/system_text.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QMenu>
#include <QTest>

TEST_F(MainWindowTest, FirstStartWithoutFiles)
{
    MainWindow &w = start();
    EXPECT_EQ(w.windowTitle(), "Rolvex- V1.7");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.size(), QSize(473, 149));
    EXPECT_EQ(w.nameLabel->text(), "ready");
    EXPECT_EQ(w.nameLabel->font().family(), "宋体");
    EXPECT_EQ(w.nameLabel->font().pointSize(), 60);
    EXPECT_TRUE(w.nameLabel->font().bold());
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(w.FontColorName, "clLime");
    EXPECT_FALSE(w.countdownLabel->isVisibleTo(&w));
    EXPECT_EQ(w.countdownLabel->pos(), QPoint(8, 8));

    const Options &s = w.options;
    EXPECT_FALSE(s.speakNames || s.listOrder || s.flashBeforeCall || s.minimizeAfterCall || s.minimizeAfterStart);
    EXPECT_TRUE(s.countdownEndSound);
#ifdef Q_OS_WIN
    EXPECT_EQ(s.voiceName, "Microsoft Simplified Chinese");
#else
    EXPECT_EQ(s.voiceName, "") << "the Chinese voice is chosen from the installed ones";
#endif
    EXPECT_EQ(s.hotkeys[0], (HotKey{115, 0}));
    EXPECT_EQ(s.hotkeys[1], (HotKey{114, 0}));
    EXPECT_EQ(s.hotkeys[2], (HotKey{117, 0}));
    EXPECT_EQ(w.MinimizeMs, 5000);
    EXPECT_EQ(w.minimizeAfterCallTimer.interval(), 5000);
    EXPECT_FALSE(w.minimizeAfterCallTimer.isEnabled() || w.minimizeAfterStartTimer.isEnabled() || w.flashTimer.isEnabled() || w.countdownTimer.isEnabled());
    EXPECT_FALSE(w.borderlessAction->isChecked() || w.transparentAction->isChecked());

    // A missing list is a first start: no error, only the offer to make one
    // once the window shows; start-up still completes.
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
    EXPECT_TRUE(w.rollCall.Names.isEmpty());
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
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file \"" + QDir::toNativeSeparators(dir.file("data.bak"))));
    w.show();
    QTest::qWait(20);
    EXPECT_TRUE(recorded.messages->questions.isEmpty());
    EXPECT_TRUE(w.rollCall.Names.isEmpty());
}

TEST_F(MainWindowTest, MenuItemsInOrder)
{
    MainWindow &w = start();
    QStringList captions;
    for (QAction *action : w.menu->actions())
        captions.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, (QStringList{"点名", "倒计时", "名单设置", "其它设置", "最小化", "无边框", "窗口透明", "-",
                                     "关于", "退出软件"}));
    EXPECT_TRUE(w.borderlessAction->isCheckable());
    EXPECT_TRUE(w.transparentAction->isCheckable());
}

TEST_F(MainWindowTest, StartUpReadsTheSettingsFile)
{
    MainWindow &w = start("[set]\r\nformwidth=600\r\nformheight=200\r\nformleft=30\r\nformtop=40\r\n"
                        "labelfontsize=24\r\nlabelfontname=Serif\r\nlabelfontcolor=clwhite\r\nbackcolor=$00FF0000\r\n"
                        "BorderStyleNone=1\r\nFormTransparent=1\r\ncantts=1\r\nshunxu=1\r\nttsname=V\r\n"
                        "HotKey_Key=0x70\r\nHotKey_Shift=2\r\nmintime=3\r\ncanautomin=1\r\nsoftautomin=1\r\n"
                        "canrun=1\r\ncanplaywav=0\r\n",
                        "张三\r\n李四\r\n");
    EXPECT_EQ(w.size(), QSize(600, 200));
    EXPECT_EQ(w.pos(), QPoint(30, 40));
    EXPECT_EQ(w.nameLabel->font().pointSize(), 24);
    EXPECT_EQ(w.nameLabel->font().family(), "Serif");
    EXPECT_EQ(w.FontColorName, "clwhite");
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(w.borderlessAction->isChecked() && w.transparentAction->isChecked());
    EXPECT_TRUE(w.options.speakNames && w.options.listOrder && w.options.flashBeforeCall && w.options.minimizeAfterCall
                && w.options.minimizeAfterStart);
    EXPECT_FALSE(w.options.countdownEndSound);
    EXPECT_EQ(w.options.hotkeys[0], (HotKey{0x70, 2}));
    EXPECT_EQ(w.MinimizeMs, 3000);
    EXPECT_TRUE(w.minimizeAfterCallTimer.isEnabled());
    EXPECT_TRUE(w.minimizeAfterStartTimer.isEnabled());
    EXPECT_EQ(w.rollCall.Names, (QStringList{"张三", "李四"}));
    EXPECT_EQ(w.rollCall.CallOrder, (rollcall::CallOrderList{0, 1}));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(MainWindowTest, UnreadableColoursFallBackToTheKeyDefaults)
{
    MainWindow &w = start("[set]\nlabelfontcolor=pink\nbackcolor=\n", "a\n");
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(w.nameLabel->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w.FontColorName, "pink") << "written back as it was read";
}

TEST_F(MainWindowTest, MinimiseTimers)
{
    MainWindow &w = start("[set]\ncanautomin=1\nsoftautomin=1\nmintime=2\n", "a\n");
    w.minimizeAfterStartElapsed();
    EXPECT_FALSE(w.minimizeAfterStartTimer.isEnabled());
    EXPECT_EQ(recorded.application->minimizeCount, 1);

    w.minimizeAfterCallTimer.setInterval(2000);
    w.minimizeAfterCallElapsed();
    EXPECT_FALSE(w.minimizeAfterCallTimer.isEnabled());
    EXPECT_EQ(w.minimizeAfterCallTimer.interval(), 2000);
    EXPECT_EQ(recorded.application->minimizeCount, 2);

    w.minimize();
    EXPECT_EQ(recorded.application->minimizeCount, 3);
}

TEST_F(MainWindowTest, ZeroDelayNeverMinimises)
{
    MainWindow &w = start("[set]\ncanautomin=1\nmintime=0\n", "a\n");
    EXPECT_TRUE(w.minimizeAfterCallTimer.isEnabled());
    EXPECT_FALSE(w.minimizeAfterCallTimer.isTicking());
}

TEST_F(MainWindowTest, ClickOnTheNameCalls)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    w.show();
    QTest::mouseClick(w.nameLabel, Qt::LeftButton);
    EXPECT_EQ(w.nameLabel->text(), "first");
    w.callAction->trigger();
    EXPECT_EQ(w.nameLabel->text(), "second");
    EXPECT_EQ(recorded.application->restoreCount, 2);
}

TEST_F(MainWindowTest, EmptyListSaysWhereToFillIt)
{
    MainWindow &w = start("", "");
    w.callName();
    EXPECT_EQ(w.nameLabel->text(), "ready");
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
                                   "labelfontname=" + systemText("宋体") + "\nBorderStyleNone=0\nFormTransparent=0\n");
    EXPECT_TRUE(w.rollCall.Names.isEmpty());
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
    EXPECT_TRUE(w.rollCall.Names.isEmpty()) << "shutdown goes on";
}

TEST_F(MainWindowTest, DialogsStopTheTimersAndReArmTheMinimise)
{
    MainWindow &w = start("[set]\ncanautomin=1\ncanrun=1\nsoftautomin=1\n", "a\nb\n");
    w.callName();
    ASSERT_TRUE(w.flashTimer.isEnabled());
    w.rollCall.flashTick();
    bool timersStoppedWhileOpen = false;
    w.runDialog([&](MainWindow &owner) {
        timersStoppedWhileOpen = !owner.minimizeAfterCallTimer.isEnabled() && !owner.minimizeAfterStartTimer.isEnabled() && !owner.flashTimer.isEnabled();
        auto dialog = std::make_unique<QDialog>(&owner);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    EXPECT_TRUE(timersStoppedWhileOpen);
    EXPECT_TRUE(w.minimizeAfterCallTimer.isEnabled());
    EXPECT_EQ(w.flashTimer.Tag, 4) << "an interrupted flash keeps its counter";
}
