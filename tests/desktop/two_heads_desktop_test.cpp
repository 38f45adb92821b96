#include "desktop/program_beside_other.h"
#include "desktop/x11_probe.h"

#include <X11/keysym.h>

namespace {

// A laptop with a projector beside it: the slide show full screen on the
// projector, the second monitor, and the presenter view, where the teacher
// types, in a window on the laptop's screen. The program's window is on the
// projector, under the slides. The name is red on navy, the terminals black
// on white. Run under scripts/with-desktop.sh --heads 2.
class TwoHeadsDesktopTest : public ProgramBesideAnotherTest
{
protected:
    static constexpr QRgb kNameColor = qRgb(255, 0, 0);

    XtermProgram slides{other};
    QRect laptop;
    QRect projector;

    void SetUp() override
    {
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QList<QRect> heads = other.heads();
        if (heads.size() < 2)
            GTEST_SKIP() << "needs two monitors: run under scripts/with-desktop.sh --heads 2";
        laptop = heads[0];
        projector = heads[1];
        ASSERT_TRUE(services.hotkeys->available());
    }

    // The program on the projector, the slides started over it there, and
    // then the presenter view on the laptop's screen activated, as the
    // teacher clicks it in the task bar.
    MainWindow &startWithSlidesOnTheProjector()
    {
        MainWindow &w = start("[set]\nshunxu=1\nlabelfontcolor=clRed\nbackcolor=clNavy\n", false,
                              laptop.topLeft() + QPoint(100, 300));
        EXPECT_TRUE(laptop.contains(x11::screenPosition(w))) << "the program starts on the laptop's screen";
        EXPECT_TRUE(moveTo(programWindow(), projector.topLeft() + QPoint(200, 150)));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QPoint onScreen = x11::screenPosition(w);
            return projector.contains(onScreen) && w.mapToGlobal(QPoint(0, 0)) == onScreen;
        })) << "the window is at "
            << x11::screenPosition(w).x() << "," << x11::screenPosition(w).y();
        // The slide show starts in a window on the projector and goes full
        // screen there (xterm -fullscreen is sometimes made full screen on the
        // first monitor before its place is taken).
        EXPECT_TRUE(slides.open(false, projector.topLeft() + QPoint(100, 100)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return projector.contains(other.geometry(slides.window())); }));
        other.makeFullScreen(slides.window());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return other.geometry(slides.window()) == projector && other.stackedAbove(slides.window(), programWindow());
        })) << "the slides cover the program on the projector";
        other.activate(front.window());
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.holdsFocus(front.window()); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.stackedAbove(slides.window(), programWindow()); }))
            << "the slides still cover the program";
        // The teacher's hand is on the laptop.
        const QPoint pointer = laptop.topLeft() + QPoint(20, 20);
        EXPECT_TRUE(x11::xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y())}));
        return w;
    }

    static bool moveTo(xcb_window_t window, const QPoint &place)
    {
        return x11::xdotool(
            {"windowmove", QString::number(window), QString::number(place.x()), QString::number(place.y())});
    }

    // How many pixels of the name's colour the screen shows where the main
    // window is.
    int nameColoredPixels() const
    {
        return pixelsOfColor(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()), kNameColor);
    }

    bool overFullScreenViewable() const
    {
        QWidget *over = nameOverFullScreen();
        return over && other.viewable(static_cast<xcb_window_t>(over->winId()));
    }

    // The name on the projector, above the slides, while they cover the
    // program's window.
    ::testing::AssertionResult waitSeenOnTheProjector()
    {
        if (QTest::qWaitFor([&] {
                QWidget *over = nameOverFullScreen();
                return over && overFullScreenViewable() &&
                       other.stackedAbove(static_cast<xcb_window_t>(over->winId()), slides.window()) &&
                       projector.contains(over->geometry()) && nameColoredPixels() > 50;
            }))
            return ::testing::AssertionSuccess();
        QWidget *over = nameOverFullScreen();
        if (!over)
            return ::testing::AssertionFailure() << "no window over the slides; the window above them "
                                                 << other.stackedAbove(programWindow(), slides.window()) << ", "
                                                 << nameColoredPixels() << " pixels of the name";
        const QRect at = over->geometry();
        return ::testing::AssertionFailure()
               << "over the slides: viewable " << overFullScreenViewable() << ", above them "
               << other.stackedAbove(static_cast<xcb_window_t>(over->winId()), slides.window()) << ", at " << at.x()
               << "," << at.y() << ", " << nameColoredPixels() << " pixels of the name";
    }

    // Called by its hotkey while the presenter view has the keyboard, and
    // seen above the slides.
    ::testing::AssertionResult callOnTheProjector()
    {
        other.tap({XK_F4});
        if (!waitForName("first"))
            return ::testing::AssertionFailure() << "no call";
        return waitSeenOnTheProjector();
    }
};

} // namespace

TEST_F(TwoHeadsDesktopTest, ACallIsSeenOnTheProjectorWhileThePresenterViewKeepsTheKeyboard)
{
    startWithSlidesOnTheProjector();
    EXPECT_TRUE(callOnTheProjector());
    expectKeysStillReachTheProgramInFront();
}

TEST_F(TwoHeadsDesktopTest, OnTheNameAboveTheSlidesThePointerDoesWhatItDoesOnTheWindow)
{
    MainWindow &w = startWithSlidesOnTheProjector();
    ASSERT_TRUE(callOnTheProjector());
    QWidget &over = *nameOverFullScreen();
    const auto overId = static_cast<xcb_window_t>(over.winId());

    // A right click opens the menu, above the slides too.
    const QPoint centre = over.geometry().center();
    ASSERT_TRUE(x11::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "3"}));
    auto *menu = w.findChild<QWidget *>(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    const auto menuId = [&] { return static_cast<xcb_window_t>(menu->winId()); };
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return menu->isVisible() && other.viewable(menuId()) && other.stackedAbove(menuId(), slides.window());
    }));
    other.tap({XK_Escape});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    EXPECT_EQ(Drive::nameText(w), "first") << "no call";

    // A drag moves the window, and the name above the slides goes with it.
    const QPoint before = x11::screenPosition(w);
    const QPoint step(-60, 40);
    const QPoint to = centre + step;
    ASSERT_TRUE(x11::xdotool(
        {"mousedown", "1", "mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::screenPosition(w) == before + step; }))
        << "the window is at " << x11::screenPosition(w).x() << "," << x11::screenPosition(w).y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::screenPosition(over) == x11::screenPosition(w); }));
    EXPECT_TRUE(waitSeenOnTheProjector());
    EXPECT_EQ(Drive::nameText(w), "first") << "no call";

    // Dragged onto the laptop's screen, away from the slides, the window
    // shows the name itself.
    const QPoint onLaptop = laptop.center();
    ASSERT_TRUE(x11::xdotool(
        {"mousedown", "1", "mousemove", QString::number(onLaptop.x()), QString::number(onLaptop.y()), "mouseup", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return laptop.contains(x11::screenPosition(w)); }));
    clock.advance(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.viewable(overId); })) << "gone within a second";
    EXPECT_GT(nameColoredPixels(), 50);
    expectKeysStillReachTheProgramInFront();
}

TEST_F(TwoHeadsDesktopTest, AfterTheSlideShowTheNameIsTheWindowsAgain)
{
    MainWindow &w = startWithSlidesOnTheProjector();
    ASSERT_TRUE(callOnTheProjector());

    slides.close();
    clock.advance(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overFullScreenViewable(); })) << "gone within a second";
    EXPECT_GT(nameColoredPixels(), 50) << "the window itself shows the name";

    // A right click on the name opens the menu, which nothing covers.
    const QPoint centre = Drive::nameLabel(w)->mapToGlobal(Drive::nameLabel(w)->rect().center());
    ASSERT_TRUE(x11::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "3"}));
    auto *menu = w.findChild<QWidget *>(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return menu->isVisible() && other.viewable(static_cast<xcb_window_t>(menu->winId())); }));
    other.tap({XK_Escape});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
}
