/*
 * Starts the main window on a real X server with different set.ini texts and checks where it ends
 * up and how large it is. show() hands the settings to the base fixture's start() and returns once
 * the window is exposed, viewable and settled, so the tests measure a finished placement. They
 * then compare Qt's own idea of position and size with what the X server reports, and the first
 * test also reads back what quitting saved.
 */
#include "desktop/x11_probe.h"
#include "desktop/x_client.h"
#include "support/main_window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Where the window manager put the window, asked of the X server: the
// frame's top-left corner and the client area.
QPoint framePosition(const QWidget &w)
{
    return x11::frameGeometry(w).topLeft();
}

QRect clientArea(const QWidget &w)
{
    // The position comes from the X server, the size from Qt, which counts it without the frame.
    return {x11::screenPosition(w), w.size()};
}

class PlacementDesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (!x11::available())
            GTEST_SKIP() << "DISPLAY is unset: the placement tests need a real X server";
        ASSERT_TRUE(x.connected());
    }

    MainWindow &show(const QByteArray &setIni)
    {
        MainWindow &w = start(setIni, "a\n");
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return x.viewable(static_cast<xcb_window_t>(w.winId())); }));
        // The manager has framed and placed it.
        EXPECT_TRUE(x11::waitUntilSettled(w));
        return w;
    }

    XClient x;
};

TEST_F(PlacementDesktopTest, WindowOffEveryScreenComesBackAndIsSavedSo)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct
    {
        const char *what;
        QByteArray setIni;
        // The expected size; screen.size() here also selects the looser check below.
        QSize size;
    } cases[] = {
        {"left on a projector", "[set]\nformleft=3000\nformtop=2000\n", {473, 149}},
        {"no size, far up and left", "[set]\nformleft=-4000\nformtop=-4000\nformwidth=0\nformheight=-5\n", {473, 149}},
        {"larger than the screen", "[set]\nformleft=0\nformtop=0\nformwidth=5000\nformheight=3000\n", screen.size()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow &w = show(c.setIni);
        // A manager may shrink it further so that its frame fits too.
        if (c.size == screen.size()) {
            // boundedTo() takes the smaller of each dimension, so equality means that neither
            // exceeds the screen: on a 1280x800 screen 1270x770 passes, while 1300x770 is cut to
            // 1280x770 and fails.
            EXPECT_EQ(w.size().boundedTo(screen.size()), w.size());
        } else {
            EXPECT_EQ(w.size(), c.size);
        }
        // Its name area shows, and so does the caption above it.
        QTest::qWait(100);
        // What is left of the client area on the screen: a window whose left edge is 30 pixels
        // before the screen's right edge gives a width of 30 and fails.
        const QRect shown = clientArea(w).intersected(screen);
        EXPECT_GE(shown.width(), 40);
        EXPECT_GE(shown.height(), 40);
        EXPECT_GE(framePosition(w).y(), screen.top());

        w.quit();
        const QByteArray saved = dir.read("set.ini");
        // Quitting has to come first, as the file is read for the place it saved; formtop must
        // follow formleft on the very next line to match.
        const QByteArray place = "formleft=" + QByteArray::number(w.x()) + "\nformtop=" + QByteArray::number(w.y());
        EXPECT_TRUE(saved.contains(place)) << saved.data();
        EXPECT_TRUE(screen.contains(w.pos())) << saved.data();
        window.reset();
    }
}

TEST_F(PlacementDesktopTest, PositionOnTheScreenIsKeptExactly)
{
    MainWindow &w = show("[set]\nformleft=200\nformtop=150\nformwidth=600\nformheight=200\n");
    // The saved place means the frame's corner, not the client area's: Qt's pos() counts the frame
    // as well, while size() leaves it out, hence 600x200 unchanged below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return framePosition(w) == QPoint(200, 150); }));
    EXPECT_EQ(w.pos(), QPoint(200, 150));
    EXPECT_EQ(w.size(), QSize(600, 200));
}

TEST_F(PlacementDesktopTest, FirstStartOpensBelowTheTopPanel)
{
    ASSERT_TRUE(x.openTopPanel(30));
    QScreen *screen = QGuiApplication::primaryScreen();
    // The panel's strip must have reached Qt before the window starts; otherwise the start could
    // still see the whole screen as free and the expected (0, 30) would not follow from the panel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry().top() == 30; }))
        << "the window manager keeps the panel's strip free";

    MainWindow &w = show("");
    EXPECT_TRUE(QTest::qWaitFor([&] { return framePosition(w) == QPoint(0, 30); }));
    EXPECT_EQ(w.pos(), QPoint(0, 30));
}

} // namespace
