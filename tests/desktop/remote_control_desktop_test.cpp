#include "desktop/program_beside_other.h"
#include "platform/dbus/dbus_remote_control.h"
#include "support/private_bus.h"
#include "support/rolvex_process.h"

namespace {

// The program taking requests on a private session bus; `rolvex --call`
// and the other options run as a desktop's own shortcut runs them.
class RemoteControlDesktopTest : public ProgramBesideAnotherTest
{
protected:
    PrivateBus bus;

    void SetUp() override
    {
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        services.remote = platform::dbus::createRemoteControl(bus.connect());
    }

    int rolvex(const char *option) { return runRolvex({QString::fromLatin1(option)}, bus.address()).status; }
};

} // namespace

// `rolvex --call` with the window on the task bar, or on screen beside the
// program in front.
class RemoteCallDesktopTest : public RemoteControlDesktopTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RemoteCallDesktopTest, CallFromTheCommandLineShowsANameWhileAnotherProgramKeepsTheFocus)
{
    MainWindow &w = start();
    if (GetParam()) {
        w.minimize();
        ASSERT_TRUE(waitMinimized(true));
    }

    EXPECT_EQ(rolvex("--call"), 0);
    EXPECT_TRUE(waitForName("first"));
    expectUpWithoutTheFocus();
    EXPECT_TRUE(messages->plain.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, RemoteCallDesktopTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Minimised" : "OnScreen"; });

TEST_F(RemoteControlDesktopTest, ToggleFromTheCommandLineHidesAndBringsBackTheWindow)
{
    start();
    EXPECT_EQ(rolvex("--toggle"), 0);
    EXPECT_TRUE(waitMinimized(true));
    EXPECT_EQ(rolvex("--toggle"), 0);
    expectUpWithoutTheFocus();
    EXPECT_EQ(Drive::nameText(*window), "ready");
}
