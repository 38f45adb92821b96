#pragma once

#include "app/main_window.h"
#include "desktop/x11_probe.h"
#include "desktop/x_client.h"
#include "desktop/xterm_program.h"
#include "support/manual_clock.h"
#include "support/recorders.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The program on the test's X display with its real platform services
// (message dialogs recorded), beside another program, a terminal, that holds
// the keyboard focus. Keys are pressed through the XTest extension.
class ProgramBesideAnotherTest : public ::testing::Test
{
protected:
    TempDir dir;
    XClient other;
    XtermProgram front{other};
    platform::Services services;
    // The window's timers count on it: the test moves time on.
    ManualClock clock;
    RecordingMessages *messages = nullptr;
    std::unique_ptr<MainWindow> window;
    QByteArray names = "first\nsecond\nthird\n"; // the list the program starts with

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/with-desktop.sh";
        ASSERT_TRUE(other.connected());
        services = platform::createServices();
        auto recordedMessages = std::make_unique<RecordingMessages>();
        messages = recordedMessages.get();
        services.messages = std::move(recordedMessages);
    }

    // Starts the program with the given set.ini, shows it and puts the focus
    // on the other program, full screen if asked, at a place if given.
    MainWindow &start(const QByteArray &setIni = "[set]\nshunxu=1\n", bool fullScreenInFront = false,
                      std::optional<QPoint> frontPlace = std::nullopt)
    {
        startAlone(setIni);
        EXPECT_TRUE(front.open(fullScreenInFront, frontPlace));
        // The window manager has done placing and stacking the two.
        EXPECT_TRUE(x11::waitUntilSteady([this] { return std::optional(other.viewableTopLevels()); }));
        return *window;
    }

    // Starts the program with the given set.ini and shows it, for a test
    // that brings another program of its own in front.
    MainWindow &startAlone(const QByteArray &setIni)
    {
        dir.write("set.ini", setIni);
        dir.write("data.bak", names);
        window = std::make_unique<MainWindow>(services, dir.path(), clock);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    xcb_window_t programWindow() const { return static_cast<xcb_window_t>(window->winId()); }

    bool waitForName(const QString &name)
    {
        return QTest::qWaitFor([&] { return Drive::nameText(*window) == name; });
    }
    bool waitMinimized(bool minimized)
    {
        return QTest::qWaitFor([&] {
            return services.application->isMinimized() == minimized && other.viewable(programWindow()) != minimized;
        });
    }

    // The program in front still has the keyboard, a while after the call:
    // time for the window manager to act on the window's return. Nor does
    // the program ask for attention, which would flash it on the task bar.
    void expectFocusStaysInFront() { expectFocusStaysIn(front.window()); }
    void expectFocusStaysIn(xcb_window_t inFront)
    {
        QTest::qWait(300);
        EXPECT_TRUE(other.holdsFocus(inFront)) << "the program in front keeps the keyboard";
        EXPECT_EQ(other.activeWindow(), inFront);
        EXPECT_FALSE(other.demandsAttention(programWindow())) << "the window asks for no attention";
    }

    // The program in front still has the keyboard and takes the next key.
    void expectKeysStillReachTheProgramInFront()
    {
        expectFocusStaysInFront();
        other.tap({XK_k});
        other.tap({XK_Return});
        EXPECT_TRUE(QTest::qWaitFor([&] { return front.typedLine() == "k"; }))
            << "typed: " << front.typedLine().toStdString();
    }

    // The window that shows the name above a full-screen window of another
    // program, once one was needed.
    static QWidget *nameOverFullScreen()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("nameOverFullScreen"))
                return widget;
        }
        return nullptr;
    }

    // How many pixels of the colour the screen shows in the area (global
    // coordinates).
    static int pixelsOfColor(const QRect &area, QRgb color)
    {
        const QImage shot = x11::screenshot(area);
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixel(x, y) == color;
        }
        return count;
    }

    // Waits until the copy of the name area is on screen, stacked above the
    // full-screen window, and shows the part of it in the colour (xfwm4 lets
    // the main window itself come above the slides too).
    bool waitNameSeenAbove(xcb_window_t fullScreen, const QWidget &part, QRgb color)
    {
        return QTest::qWaitFor([&] {
            QWidget *over = nameOverFullScreen();
            if (!over || !over->isVisible())
                return false;
            const auto id = static_cast<xcb_window_t>(over->winId());
            return other.viewable(id) && other.stackedAbove(id, fullScreen) &&
                   pixelsOfColor(QRect(part.mapToGlobal(QPoint(0, 0)), part.size()), color) > 50;
        });
    }

    // The window is up, on top of the other program, which kept the focus.
    void expectUpWithoutTheFocus()
    {
        EXPECT_TRUE(waitMinimized(false));
        expectFocusStaysInFront();
        EXPECT_TRUE(other.stackedAbove(programWindow(), front.window()));
    }
};
