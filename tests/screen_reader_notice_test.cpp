// What the window gives a screen reader to say: the called names, what a
// taken-back call leaves, the countdown's end, in a notification inside a
// status bar (read as it comes into view, also while another program has
// the focus), on a window seen as one.
#include "support/main_window_fixture.h"

#include <QAccessible>
#include <QAction>

namespace {

class ScreenReaderNoticeTest : public MainWindowTest
{
protected:
    QAccessibleInterface *notice() const
    {
        return QAccessible::queryAccessibleInterface(
            window->findChild<QWidget *>(QStringLiteral("screenReaderNotice")));
    }
    QString said() const { return notice()->text(QAccessible::Name); }
    // The window on screen, as the program shows it.
    void show(const QByteArray &setIni, const QByteArray &dataBak) { start(setIni, dataBak).show(); }
    // Commands through the menu: "c" 点名, "p" 抽取多人 with the last
    // number, "u" 撤销点名, "t" the countdown to its end.
    void run(const QString &commands)
    {
        for (const QString &command : commands.split(u' ', Qt::SkipEmptyParts)) {
            if (command == u"c") {
                Drive::action(*window, "call")->trigger();
            } else if (command == u"p") {
                window->pickAgain();
            } else if (command == u"u") {
                Drive::action(*window, "undo")->trigger();
            } else {
                Drive::action(*window, "countdown")->trigger();
                for (int second = 0; second < countdown::Countdown::kMinute; ++second)
                    countdownTick();
            }
        }
    }
};

} // namespace

TEST_F(ScreenReaderNoticeTest, IsANotificationInAStatusBarOfAWindow)
{
    show("[set]\n", "甲\n");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->role(), QAccessible::Notification);
    EXPECT_EQ(notice()->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    EXPECT_TRUE(notice()->state().invisible) << "nothing to say before the first call";
}

TEST_F(ScreenReaderNoticeTest, SaysTheCallsAndWhatATakenBackCallLeaves)
{
    const struct
    {
        const char *what;
        const char *setIni;
        const char *commands;
        const char *said;
    } cases[] = {
        {"a call", "", "c", "甲"},
        {"the next", "", "c c", "乙"},
        {"a pick, in turn", "", "c p", "乙，丙"},
        {"a call taken back", "", "c c u", "已撤销点名，现在是：甲"},
        {"a pick taken back", "", "p c u", "已撤销点名，现在是：甲，乙"},
        {"the first call taken back", "", "c u", "已撤销点名"},
        {"the countdown's end", "", "c t", "倒计时结束"},
        {"in English", "language=en\n", "c", "甲"},
        {"a call taken back, in English", "language=en\n", "c c u", "Call taken back; now: 甲"},
        {"the first call taken back, in English", "language=en\n", "c u", "Call taken back"},
        {"the countdown's end, in English", "language=en\n", "t", "Countdown over"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        show("[set]\nshunxu=1\npickcount=2\n" + QByteArray(c.setIni), "甲\n乙\n丙\n丁\n");
        run(QString::fromUtf8(c.commands));
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_FALSE(notice()->state().invisible);
        TearDown();
    }
}

// The flash's names go by too fast to be read: only the call is said.
TEST_F(ScreenReaderNoticeTest, TheFlashSaysNothing)
{
    show("[set]\nshunxu=1\ncanrun=1\n", "甲\n乙\n");
    Drive::action(*window, "call")->trigger();
    flashTick();
    EXPECT_TRUE(notice()->state().invisible);
    for (int tick = 1; tick < 5; ++tick)
        flashTick();
    EXPECT_EQ(Drive::nameText(*window), QStringLiteral("甲"));
    EXPECT_EQ(said(), QStringLiteral("甲"));
}
