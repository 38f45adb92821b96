#include "desktop/program_beside_other.h"
#include "desktop/x11_probe.h"

#include <QApplication>
#include <QLabel>

#include <X11/keysym.h>

namespace {

// A slide show: a full-screen terminal of its own process, activated, in
// front of the program, whose window the window manager may keep below it.
// The name is red on navy, the terminal black on white.
class FullScreenDesktopTest : public ProgramBesideAnotherTest
{
protected:
    static constexpr QRgb kNameColor = qRgb(255, 0, 0);

    void SetUp() override
    {
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(services.hotkeys->available());
    }

    MainWindow &startBehindSlides(const QByteArray &moreSettings = {})
    {
        return start("[set]\nshunxu=1\nlabelfontcolor=clRed\nbackcolor=clNavy\n" + moreSettings, true);
    }

    // How many pixels of the name's colour the screen shows where the
    // widget is.
    static int nameColoredPixels(const QWidget &widget)
    {
        return pixelsOfColor(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()), kNameColor);
    }

    // The name's window over the slides: on screen and above them, showing
    // the part of the name area in the name's colour. (xfwm4 lets the main
    // window itself come above the slides too.)
    bool waitSeen(const QWidget &part)
    {
        return QTest::qWaitFor([&] {
            QWidget *over = nameOverFullScreen();
            if (!over || !over->isVisible())
                return false;
            const auto id = static_cast<xcb_window_t>(over->winId());
            return other.viewable(id) && other.stackedAbove(id, front.window()) && nameColoredPixels(part) > 50;
        });
    }
};

} // namespace

TEST_F(FullScreenDesktopTest, CallIsSeenAboveTheSlideShowWhichKeepsTheKeyboard)
{
    MainWindow &w = startBehindSlides();
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_TRUE(waitSeen(*Drive::nameLabel(w)));
    expectKeysStillReachTheProgramInFront();
}

TEST_F(FullScreenDesktopTest, TransparentNameAboveTheSlideShowHasTheWindowsShape)
{
    MainWindow &w = startBehindSlides("FormTransparent=1\n");
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    ASSERT_TRUE(waitSeen(*Drive::nameLabel(w)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::boundingShape(*nameOverFullScreen()) == x11::boundingShape(w); }));
    EXPECT_LT(x11::boundingShape(w).boundingRect().width(), w.width()) << "cut to the name";
    expectKeysStillReachTheProgramInFront();
}

TEST_F(FullScreenDesktopTest, PickOfFourIsSeenAboveTheSlideShow)
{
    // The fourth hotkey, F7 alone, calls four at once.
    names = "first\nsecond\nthird\nfourth\nfifth\n";
    MainWindow &w = startBehindSlides("HotKey_Key4=118\nHotKey_Shift4=0\npickcount=4\n");
    w.minimize();
    ASSERT_TRUE(waitMinimized(true));
    other.tap({XK_F7});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w).split('\n').size() == 4; }));
    EXPECT_TRUE(waitSeen(*Drive::nameLabel(w)));
    expectKeysStillReachTheProgramInFront();
}

TEST_F(FullScreenDesktopTest, CountdownsLastSecondsAreSeenAboveTheSlideShow)
{
    MainWindow &w = startBehindSlides("canautomin=1\n");
    other.tap({XK_F6});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.countdown().isRunning(); }));
    // The automatic minimise after the command takes the name away.
    clock.advance(AutoMinimize::kAfterCountdownCommandMs);
    ASSERT_TRUE(waitMinimized(true));
    EXPECT_FALSE(QTest::qWaitFor([&] { return nameColoredPixels(*Drive::countdownLabel(w)) > 0; }, 300));

    // On to the last three seconds.
    clock.advance((countdown::Countdown::kMinute - 3) * countdown::Countdown::kTickMs -
                  AutoMinimize::kAfterCountdownCommandMs);
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "3");
    EXPECT_TRUE(waitSeen(*Drive::countdownLabel(w)));
    expectKeysStillReachTheProgramInFront();
}

TEST_F(FullScreenDesktopTest, AClickOnTheNameAboveTheSlideShowCallsTheNext)
{
    MainWindow &w = startBehindSlides();
    other.tap({XK_F4});
    ASSERT_TRUE(waitForName("first"));
    ASSERT_TRUE(waitSeen(*Drive::nameLabel(w)));
    const QPoint centre = Drive::nameLabel(w)->mapToGlobal(Drive::nameLabel(w)->rect().center());
    ASSERT_TRUE(x11::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
    EXPECT_TRUE(waitForName("second"));
    expectKeysStillReachTheProgramInFront();
}

TEST_F(FullScreenDesktopTest, UnderXWaylandTheNameGoesWhileAWaylandWindowHasTheKeyboard)
{
    // The program learns from the session that its X server is XWayland.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    services.fullScreenFront = platform::createFullScreenFront();
    qunsetenv("WAYLAND_DISPLAY");
    MainWindow &w = startBehindSlides();
    other.tap({XK_F4});
    ASSERT_TRUE(waitForName("first"));
    ASSERT_TRUE(waitSeen(*Drive::nameLabel(w)));
    QWidget *over = nameOverFullScreen();

    // A native Wayland window, which the X server does not know, takes the
    // keyboard from the X11 slides: it may be in front of them all.
    other.clearActiveWindow();
    clock.advance(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.viewable(static_cast<xcb_window_t>(over->winId())); }))
        << "gone within a second";
}

TEST_F(FullScreenDesktopTest, WithoutAFullScreenWindowTheWindowsAreAsBefore)
{
    start("[set]\nshunxu=1\n");
    const QList<xcb_window_t> before = other.viewableTopLevels();
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    expectUpWithoutTheFocus();
    EXPECT_EQ(other.viewableTopLevels(), before) << "no window more, the same order";
    EXPECT_EQ(nameOverFullScreen(), nullptr);
}
