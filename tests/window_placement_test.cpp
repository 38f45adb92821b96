/*
 * Feeds stored window places and sizes, as plain rectangles, to the placement functions and
 * compares the results with worked-out ones, then repeats the main case with a real widget. The
 * table tests need no window: one covers position, one size, and the startGeometry cases combine
 * both. The last test needs a running application with a primary screen, because it installs
 * keepOnScreens on a widget and waits for the event loop to bring it back.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in QRect's own global
// namespace, outside the unnamed one below. A failed comparison then reads like 473x149+200+150:
// size first, then the top left corner.
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}

namespace {

// Also the fallback for a stored width or height of zero or less. On the laptop its lowest,
// rightmost corner is (807, 651), from 1280 - 473 and 800 - 149, which recurs in the tables.
const QSize kDesigned(473, 149);
const QRect kLaptop(0, 0, 1280, 800);
const QRect kProjector(1280, 0, 1920, 1080); // right of the laptop

// The grip is 40 pixels wide: at x = 1240 the window stays, at 1241 it moves to 807 with y
// unchanged. A window narrower than the grip has to show its whole width, so 30 pixels at 1260 go
// to 1250.
TEST(WindowPlacement, StoredPlaceIsKeptWhileAGripShowsOtherwiseBroughtBack)
{
    const struct
    {
        const char *what;
        QRect window;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {"on the screen", {200, 150, 473, 149}, {kLaptop}, {200, 150, 473, 149}},
        {"on the second screen, which is there", {2500, 700, 473, 149}, {kLaptop, kProjector}, {2500, 700, 473, 149}},
        {"mostly off the right edge, a grip left", {1280 - 40, 300, 473, 149}, {kLaptop}, {1240, 300, 473, 149}},
        {"a grip too narrow", {1280 - 39, 300, 473, 149}, {kLaptop}, {807, 300, 473, 149}},
        {"where the projector was", {2500, 700, 473, 149}, {kLaptop}, {807, 651, 473, 149}},
        {"far below and right", {3000, 2000, 473, 149}, {kLaptop}, {807, 651, 473, 149}},
        {"far above and left", {-4000, -4000, 473, 149}, {kLaptop}, {0, 0, 473, 149}},
        {"above the projector: the nearest screen", {2000, -900, 473, 149}, {kLaptop, kProjector}, {2000, 0, 473, 149}},
        {"larger than the screen it comes back to", {3000, 0, 1600, 900}, {kLaptop}, {0, 0, 1280, 800}},
        {"a small window shows whole", {1280 - 20, 10, 30, 30}, {kLaptop}, {1250, 10, 30, 30}},
        {"a work area below a panel", {100, 0, 473, 149}, {QRect(0, 30, 1280, 770)}, {100, 0, 473, 149}},
        {"above the panel", {100, -200, 473, 149}, {QRect(0, 30, 1280, 770)}, {100, 30, 473, 149}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placement::fitOnScreens(c.window, c.screens), c.expected) << c.what;
}

// Width and height are judged separately: {-1, 300} keeps its height and takes the designed width.
// With two screens, 2500 is cut to the projector's 1920 and not to the laptop's 1280.
TEST(WindowPlacement, StoredSizeIsBroughtIntoRange)
{
    const struct
    {
        QSize stored;
        QList<QRect> screens;
        QSize expected;
    } cases[] = {
        {{600, 200}, {kLaptop}, {600, 200}},
        {{0, -5}, {kLaptop}, kDesigned},
        {{-1, 300}, {kLaptop}, {473, 300}},
        {{5000, 3000}, {kLaptop}, {1280, 800}},
        {{1800, 1000}, {kLaptop, kProjector}, {1800, 1000}}, // fits the projector
        {{2500, 100}, {kLaptop, kProjector}, {1920, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placement::sizeInRange(c.stored, kDesigned, c.screens), c.expected)
            << c.stored.width() << 'x' << c.stored.height();
}

TEST(WindowPlacement, WithoutAStoredPositionTheWindowOpensWhereTheWorkAreaBegins)
{
    const QRect belowTopPanel(0, 27, 1280, 773);
    // The projector is in the list too, but the first area decides where the window opens.
    EXPECT_EQ(placement::startGeometry(std::nullopt, kDesigned, kDesigned, {belowTopPanel, kProjector}),
              QRect(QPoint(0, 27), kDesigned));
    const QRect rightOfLeftPanel(48, 0, 1232, 800);
    EXPECT_EQ(placement::startGeometry(std::nullopt, {0, 0}, kDesigned, {rightOfLeftPanel}),
              QRect(QPoint(48, 0), kDesigned));
    // A stored position is used as stored, also the corner under the panel.
    EXPECT_EQ(placement::startGeometry(QPoint(0, 0), kDesigned, kDesigned, {belowTopPanel}),
              QRect(QPoint(0, 0), kDesigned));
    // Both stored values are unusable here: the size falls back to 473x149 first, and the corner
    // (807, 651) follows from that size.
    EXPECT_EQ(placement::startGeometry(QPoint(3000, 2000), {0, -5}, kDesigned, {kLaptop}),
              QRect(QPoint(807, 651), kDesigned));
}

// A screen unplugged while the program runs. The X server here (Xvfb) cannot
// take a monitor away, so the test sends the application's signal itself,
// after the window was put where no screen is left.
TEST(WindowPlacement, WindowOnAScreenThatGoesAwayComesBack)
{
    QWidget window;
    window.resize(kDesigned);
    placement::keepOnScreens(window);
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    window.move(screen.topLeft() + QPoint(100, 50));
    emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
    // Runs the event loop, so that a move made late in answer to the signal would show up in the
    // next check.
    QTest::qWait(10);
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(100, 50)) << "a window on a screen that is there stays";

    // QRect::right() is the last column inside the screen, so the whole window lies beyond the
    // edge while y stays valid.
    window.move(screen.right() + 1000, screen.top() + 20);
    emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
    // The frame counts as well: the title bar and borders have to be inside the work area, not
    // just the client area.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(window.frameGeometry()); }));
    EXPECT_EQ(window.size(), kDesigned);
    EXPECT_EQ(window.y(), screen.top() + 20) << "moved as little as it takes";
}

} // namespace
