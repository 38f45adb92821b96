/*
 * Sends D-Bus method calls to the program's remote control and checks what the window does with
 * them. A request travels from the caller's connection over the bus to the listening side, which
 * answers first and runs the action on a later turn of the event loop. The tests therefore check
 * the reply and the effect separately, waiting for the effect. They also cover when the service
 * name is taken, who keeps it when two copies compete, its release, and the case of no bus at all.
 */
#include "platform/dbus/dbus_remote_control.h"
#include "support/remote_window_fixture.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::RemoteAction;
using platform::RemoteReply;
namespace dbus = platform::dbus;

// Requests made the way any program on the bus makes them (gdbus, a
// desktop's shortcut): a method call, answered without waiting for the
// action.
class RemoteControlTest : public RemoteWindowTest
{
protected:
    // A connection separate from those handed to createRemoteControl, so requests cross the bus as
    // another program's would.
    QDBusConnection caller = bus.connect();

    // True means only that a reply without an error arrived; an error reply and a timeout both
    // give false. Callers must still wait for the action's effect.
    bool request(const char *method)
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(dbus::kRemoteService), QString::fromLatin1(dbus::kRemotePath),
            QString::fromLatin1(dbus::kRemoteInterface), QString::fromLatin1(method));
        // The service lives in this same process, so a blocking call would keep the event loop
        // from answering it; qWaitFor keeps events running meanwhile.
        QDBusPendingCall pending = caller.asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }))
            return false;
        return !pending.isError();
    }
};

} // namespace

TEST_F(RemoteControlTest, EachMethodRunsTheHotKeysAction)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    // The cases share one window and their order matters: the second ToggleWindow undoes the
    // first, and the second Countdown raises 60 seconds to 120.
    const struct
    {
        const char *method;
        std::function<bool()> done;
    } cases[] = {
        {"Call", [&] { return Drive::nameText(w) == "first"; }},
        {"Call", [&] { return Drive::nameText(w) == "second"; }},
        {"ToggleWindow", [&] { return recorded.services.application->isMinimized(); }},
        {"ToggleWindow", [&] { return !recorded.services.application->isMinimized(); }},
        {"Countdown", [&] { return w.countdown().secondsLeft() == 60; }},
        {"Countdown", [&] { return w.countdown().secondsLeft() == 120; }},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(request(c.method)) << c.method;
        EXPECT_TRUE(QTest::qWaitFor(c.done)) << c.method;
    }
    EXPECT_FALSE(request("Quit")) << "no other method";
}

// The rules of the hotkeys: during the flash before a name, a call and a
// countdown are dropped.
TEST_F(RemoteControlTest, RequestsDuringTheFlashAreDropped)
{
    MainWindow &w = start("[set]\nshunxu=1\ncanrun=1\n", "first\nsecond\n");
    ASSERT_TRUE(request("Call"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.rollCall().isFlashing(); }));
    EXPECT_TRUE(request("Call"));
    EXPECT_TRUE(request("Countdown"));
    // Without this wait the checks below could pass merely because the actions had not run yet.
    QTest::qWait(20); // the requested actions run
    ASSERT_TRUE(w.rollCall().isFlashing()) << "the flash still runs";
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        flashTick();
    EXPECT_FALSE(w.rollCall().isFlashing());
    EXPECT_EQ(Drive::nameText(w), "first");
    // A second completed call would have ended the two-name round and put the position back to 0.
    EXPECT_EQ(w.rollCall().position(), 1) << "one call";
    EXPECT_FALSE(w.countdown().isRunning());
}

// The session bus is no part of showing the window: requests are taken
// from the turn of the event loop after it shows.
TEST_F(RemoteControlTest, RequestsAreTakenAsSoonAsTheWindowHasShown)
{
    MainWindow &w = MainWindowTest::start("[set]\nshunxu=1\n", "first\n");
    // Asks the bus itself whether the name has an owner, rather than trusting the window's own
    // state.
    const auto taken = [&] {
        return caller.interface()->isServiceRegistered(QString::fromLatin1(dbus::kRemoteService)).value();
    };
    EXPECT_FALSE(taken()) << "not before the window shows";
    w.show();
    EXPECT_FALSE(taken()) << "nor while it shows";
    QCoreApplication::processEvents();
    EXPECT_TRUE(taken());
    EXPECT_TRUE(request("Call"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == "first"; }));
}

TEST_F(RemoteControlTest, ASecondCopySaysSoAndRequestsGoToTheFirst)
{
    // Takes the name before the window starts, which makes the window the second copy.
    const std::unique_ptr<platform::RemoteControl> first = dbus::createRemoteControl(bus.connect());
    ASSERT_EQ(first->listen(), platform::RemoteControl::Offer::Listening);
    QList<RemoteAction> toFirst;
    QObject::connect(first.get(), &platform::RemoteControl::requested,
                     [&](RemoteAction action) { toFirst.append(action); });

    bool minimiseWaited = false;
    // Set before start(), because the message appears during start-up. The flag begins false, so
    // the test also fails if no message is shown.
    recorded.messages->whilePlainShows = [&] {
        clock.advance(60000); // the user reads the message
        minimiseWaited = recorded.application->minimizeCount == 0;
    };
    MainWindow &second = start("[set]\nshunxu=1\nsoftautomin=1\n", "first\n");
    EXPECT_EQ(
        recorded.messages->plain,
        QStringList{"Rolvex 已经在运行：rolvex --call、--toggle 和 --countdown 只对先打开的那个 Rolvex 起作用。"});
    EXPECT_TRUE(minimiseWaited) << "the minimise after start-up counts from the message's end";
    // Checks both sides of the deadline: nothing one millisecond before it, exactly one minimise
    // on it.
    clock.advance(AutoMinimize::kAfterStartMs - 1);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    clock.advance(1);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
    EXPECT_TRUE(request("Call"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toFirst.isEmpty(); }));
    EXPECT_EQ(toFirst, QList{RemoteAction::Call});
    EXPECT_EQ(Drive::nameText(second), "ready");
}

TEST_F(RemoteControlTest, TheNameIsFreeAgainWhenTheProgramEnds)
{
    start("", "first\n");
    window.reset();
    recorded.services.remote.reset();
    EXPECT_EQ(dbus::requestRemoteAction(caller, RemoteAction::Call), RemoteReply::NotRunning);
    // Listening again shows that the name can be claimed anew, not just that the old owner stopped
    // answering.
    const std::unique_ptr<platform::RemoteControl> next = dbus::createRemoteControl(bus.connect());
    EXPECT_EQ(next->listen(), platform::RemoteControl::Offer::Listening);
}

TEST_F(RemoteControlTest, WithoutABusNothingListensAndNothingIsReached)
{
    // A name that was never connected gives a disconnected QDBusConnection, which stands for a
    // missing session bus on both the listening and the requesting side.
    const QDBusConnection none(QStringLiteral("no such connection"));
    EXPECT_EQ(dbus::createRemoteControl(none)->listen(), platform::RemoteControl::Offer::Unavailable);
    EXPECT_EQ(dbus::requestRemoteAction(none, RemoteAction::Call), RemoteReply::NoSessionBus);
}
