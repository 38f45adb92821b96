#include "app/main_window.h"
#include "desktop/x_client.h"
#include "platform/dbus/dbus_remote_control.h"
#include "support/private_bus.h"
#include "support/recorders.h"
#include "support/rolvex_process.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program on the test's X display with its real window services
// (message dialogs recorded), taking requests on a private session bus,
// beside another program that holds the keyboard focus; `rolvex --call`
// and the other options run as a desktop's own shortcut runs them.
class RemoteControlDesktopTest : public ::testing::Test
{
protected:
    TempDir dir;
    XClient other;
    PrivateBus bus;
    platform::Services services;
    RecordingMessages *messages = nullptr;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/with-desktop.sh";
        ASSERT_TRUE(other.connected());
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        services = platform::createServices();
        auto recordedMessages = std::make_unique<RecordingMessages>();
        messages = recordedMessages.get();
        services.messages = std::move(recordedMessages);
        services.remote = platform::dbus::createRemoteControl(bus.connect());
    }

    MainWindow &start()
    {
        dir.write("set.ini", "[set]\nshunxu=1\n");
        dir.write("data.bak", "first\nsecond\n");
        window = std::make_unique<MainWindow>(services, dir.path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(other.openFocusedWindow());
        return *window;
    }

    xcb_window_t programWindow() const { return static_cast<xcb_window_t>(window->winId()); }

    bool waitMinimized(bool minimized)
    {
        return QTest::qWaitFor([&] {
            return services.application->isMinimized() == minimized && other.viewable(programWindow()) != minimized;
        });
    }

    // The window is up, on top of the other program, which kept the focus.
    void expectUpWithoutTheFocus()
    {
        EXPECT_TRUE(waitMinimized(false));
        QTest::qWait(100); // time for the window manager to act on the window's return
        EXPECT_EQ(other.focus(), other.window()) << "the program in front keeps the keyboard";
        EXPECT_TRUE(other.stackedAbove(programWindow(), other.window()));
    }

    int rolvex(const char *option) { return runRolvex({QString::fromLatin1(option)}, bus.address()).status; }
};

} // namespace

TEST_F(RemoteControlDesktopTest, CallFromTheCommandLineShowsANameWhileAnotherProgramKeepsTheFocus)
{
    MainWindow &w = start();
    w.minimize();
    ASSERT_TRUE(waitMinimized(true));

    EXPECT_EQ(rolvex("--call"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == "first"; }));
    expectUpWithoutTheFocus();
    EXPECT_TRUE(messages->plain.isEmpty());
}

TEST_F(RemoteControlDesktopTest, ToggleFromTheCommandLineHidesAndBringsBackTheWindow)
{
    start();
    EXPECT_EQ(rolvex("--toggle"), 0);
    EXPECT_TRUE(waitMinimized(true));
    EXPECT_EQ(rolvex("--toggle"), 0);
    expectUpWithoutTheFocus();
    EXPECT_EQ(Drive::nameText(*window), "ready");
}
