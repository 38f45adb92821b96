/*
 * Checks that a called name or the countdown shows above another process's full-screen window
 * without taking the keyboard from it. Each slide show test starts the program behind that window,
 * sends a hotkey as a real key press, and waits until the label's text is seen on the screen. It
 * ends by typing into the terminal, which proves that the focus never moved. The last test leaves
 * out the full-screen window and expects the list of windows to stay the same.
 */
#include "desktop/name_over_slides.h"
#include "desktop/program_beside_other.h"
#include "desktop/x11_probe.h"

#include <QLabel>

#include <X11/keysym.h>

namespace {

// A slide show: a full-screen terminal of its own process, activated, in
// front of the program, whose window the window manager may keep below it.
// The name is red on navy, the terminal black on white.
class FullScreenDesktopTest : public ProgramBesideAnotherTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // asked about here before services is used.
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(services.hotkeys->available());
    }

    MainWindow &startBehindSlides(const QByteArray &moreSettings = {})
    {
        // The extra settings are appended to the [set] section, so they must be plain key=value
        // lines, each ending in a newline.
        return start("[set]\nshunxu=1\nlabelfontcolor=clRed\nbackcolor=clNavy\n" + moreSettings, true);
    }

    bool waitSeen(const QWidget &part) { return nameOverSlides::waitSeen(other, front.window(), part); }

    // The slide show still has the keyboard and takes the next key.
    void expectKeysStillReachTheSlides()
    {
        expectFocusStaysInFront();
        other.tap({XK_k});
        // Return completes the line, which must then be exactly "k".
        other.tap({XK_Return});
        EXPECT_TRUE(QTest::qWaitFor([&] { return front.typedLine() == "k"; }))
            << "typed: " << front.typedLine().toStdString();
    }
};

} // namespace

TEST_F(FullScreenDesktopTest, CallIsSeenAboveTheSlideShowWhichKeepsTheKeyboard)
{
    MainWindow &w = startBehindSlides();
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_TRUE(waitSeen(*Drive::nameLabel(w)));
    expectKeysStillReachTheSlides();
}

TEST_F(FullScreenDesktopTest, TransparentNameAboveTheSlideShowHasTheWindowsShape)
{
    MainWindow &w = startBehindSlides("FormTransparent=1\n");
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_TRUE(waitSeen(*Drive::nameLabel(w)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::boundingShape(*nameOverSlides::copy()) == x11::boundingShape(w); }));
    // Two uncut rectangles would also compare equal above; a shape narrower than the window rules
    // that out.
    EXPECT_LT(x11::boundingShape(w).boundingRect().width(), w.width()) << "cut to the name";
    expectKeysStillReachTheSlides();
}

TEST_F(FullScreenDesktopTest, PickOfFourIsSeenAboveTheSlideShow)
{
    // The fourth hotkey, F7 alone, calls four at once.
    names = "first\nsecond\nthird\nfourth\nfifth\n";
    MainWindow &w = startBehindSlides("HotKey_Key4=118\nHotKey_Shift4=0\npickcount=4\n");
    // Minimised first, so that the names seen cannot come from a window that was already up.
    w.minimize();
    ASSERT_TRUE(waitMinimized(true));
    other.tap({XK_F7});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w).split('\n').size() == 4; }));
    EXPECT_TRUE(waitSeen(*Drive::nameLabel(w)));
    expectKeysStillReachTheSlides();
}

TEST_F(FullScreenDesktopTest, CountdownsLastSecondsAreSeenAboveTheSlideShow)
{
    MainWindow &w = startBehindSlides("canautomin=1\n");
    other.tap({XK_F6});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.countdown().isRunning(); }));
    // The automatic minimise after the command takes the name away.
    clock.advance(AutoMinimize::kAfterCountdownCommandMs);
    ASSERT_TRUE(waitMinimized(true));
    // Fails as soon as one pixel in the name's colour shows within the 300 ms.
    EXPECT_FALSE(
        QTest::qWaitFor([&] { return nameOverSlides::nameColoredPixels(*Drive::countdownLabel(w)) > 0; }, 300));

    // On to the last three seconds.
    clock.advance((countdown::Countdown::kMinute - 3) * countdown::Countdown::kTickMs -
                  AutoMinimize::kAfterCountdownCommandMs);
    // The two advances add up to kMinute - 3 ticks since the start, which leaves 3.
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "3");
    EXPECT_TRUE(waitSeen(*Drive::countdownLabel(w)));
    expectKeysStillReachTheSlides();
}

TEST_F(FullScreenDesktopTest, AClickOnTheNameAboveTheSlideShowCallsTheNext)
{
    MainWindow &w = startBehindSlides();
    other.tap({XK_F4});
    ASSERT_TRUE(waitForName("first"));
    ASSERT_TRUE(waitSeen(*Drive::nameLabel(w)));
    // Taken from the program's own label, in screen coordinates, so the click lands on whatever
    // shows there.
    const QPoint centre = Drive::nameLabel(w)->mapToGlobal(Drive::nameLabel(w)->rect().center());
    ASSERT_TRUE(x11::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
    EXPECT_TRUE(waitForName("second"));
    expectKeysStillReachTheSlides();
}

TEST_F(FullScreenDesktopTest, WithoutAFullScreenWindowTheWindowsAreAsBefore)
{
    start("[set]\nshunxu=1\n");
    // Read after the start, so that the program's own window is already in the list, and before
    // the key, so that an added or reordered window shows up as a difference.
    const QList<xcb_window_t> before = other.viewableTopLevels();
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    expectUpWithoutTheFocus();
    EXPECT_EQ(other.viewableTopLevels(), before) << "no window more, the same order";
    EXPECT_EQ(nameOverSlides::copy(), nullptr);
}
