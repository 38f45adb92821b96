/*
 * Runs the client of the desktop's shortcuts portal over D-Bus against a fake portal, first alone
 * and then under the main window. The portal has to be on the bus before the shortcuts are bound,
 * as a client that finds none declines. The client asks for a session and then, unless the session
 * holds the shortcuts already, asks to bind them. Replies and presses arrive through the event
 * loop, so the tests wait with qWaitFor before they check what was gathered. The text that names a
 * key to the portal is tested without a bus.
 */
#include "platform/dbus/portal_shortcuts.h"
#include "platform/dbus/shortcut_trigger.h"
#include "support/fake_portal.h"
#include "support/main_window_fixture.h"
#include "support/private_bus.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Shortcut = platform::DesktopShortcuts::Shortcut;
constexpr quint16 F3 = 0x72, F4 = 0x73;

// The portal client against a portal of the test's own on a private bus,
// and the main window with it.
class PortalShortcutsTest : public MainWindowTest
{
protected:
    // Declared before the shortcuts, so it is destroyed after them: their connection runs over
    // this bus.
    PrivateBus bus;
    std::unique_ptr<platform::DesktopShortcuts> shortcuts;
    QStringList activated;
    int declined = 0;

    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        shortcuts = platform::dbus::createPortalShortcuts(bus.connect(), true);
        QObject::connect(shortcuts.get(), &platform::DesktopShortcuts::activated,
                         [this](const QString &id) { activated.append(id); });
        QObject::connect(shortcuts.get(), &platform::DesktopShortcuts::declined, [this] { ++declined; });
    }

    // One shortcut without modifiers, one with two, and one whose key has no name for the portal
    // and so has to go out without a preferred trigger.
    void bindThree()
    {
        shortcuts->bind({{"call", "随机点名", 0, F4},
                         {"toggle-window", "显示或隐藏窗体", platform::ModControl | platform::ModShift, 'Q'},
                         {"countdown", "倒计时", 0, 0xAD /* volume mute: no name */}});
    }
};

// A portal without the registry of application ids, a current one that
// creates no session for a caller without an id, and Plasma's, which binds
// the shortcuts given to CreateSession and opens System Settings at
// BindShortcuts.
struct PortalKind
{
    const char *name;
    FakePortal::Registry registry;
    bool bindsAtCreateSession;

    friend void PrintTo(const PortalKind &kind, std::ostream *out) { *out << kind.name; }
};

class PortalBindTest : public PortalShortcutsTest, public ::testing::WithParamInterface<PortalKind>
{
};

} // namespace

TEST_P(PortalBindTest, BindsTheShortcutsAndDeliversTheirPresses)
{
    FakePortal portal(bus.connect(), GetParam().registry);
    portal.bindsAtCreateSession = GetParam().bindsAtCreateSession;
    // A portal that binds at CreateSession has just that request to answer; the others answer
    // CreateSession and then BindShortcuts.
    const int requests = GetParam().bindsAtCreateSession ? 1 : 2;
    bindThree();
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.responses == requests; }));
    ASSERT_EQ(portal.bound.size(), 3);
    // The countdown has no preferred_trigger entry at all, not an empty one, and the Q is sent in
    // lower case although SHIFT goes with it.
    const QVariantMap expected[] = {
        {{"description", "随机点名"}, {"preferred_trigger", "F4"}},
        {{"description", "显示或隐藏窗体"}, {"preferred_trigger", "CTRL+SHIFT+q"}},
        {{"description", "倒计时"}},
    };
    const QStringList ids{"call", "toggle-window", "countdown"};
    ASSERT_EQ(portal.offered.size(), 3) << "CreateSession is given the shortcuts too";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(portal.bound[i].id, ids[i]);
        EXPECT_EQ(portal.bound[i].properties, expected[i]) << i;
        EXPECT_EQ(portal.offered[i].id, ids[i]);
        EXPECT_EQ(portal.offered[i].properties, expected[i]) << i;
    }
    // A session that holds them already is not bound again, which would
    // open the desktop's settings.
    EXPECT_EQ(portal.bindCalls, requests - 1);
    EXPECT_EQ(portal.settingsOpened, 0);
    ASSERT_EQ(portal.handleTokens.size(), requests);
    EXPECT_EQ(QSet<QString>(portal.handleTokens.begin(), portal.handleTokens.end()).size(), requests)
        << "each request has a token of its own";

    portal.press("countdown");
    portal.press("call", "/org/freedesktop/portal/desktop/session/1_1/another"); // another program's session
    portal.press("call");
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated.size() == 2; }));
    // The wait for two presses would end before a wrongly delivered third arrived, so the loop
    // runs a little longer before the list is compared.
    QTest::qWait(20);
    EXPECT_EQ(activated, (QStringList{"countdown", "call"}));
    EXPECT_EQ(declined, 0);
    // Where the portal keeps application ids, the desktop file's name.
    EXPECT_EQ(portal.appIds.values(),
              GetParam().registry == FakePortal::Registry::Required ? QStringList{"org.rolvex.Rolvex"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Portals, PortalBindTest,
                         ::testing::Values(PortalKind{"WithoutRegistry", FakePortal::Registry::None, false},
                                           PortalKind{"RequiringAnAppId", FakePortal::Registry::Required, false},
                                           PortalKind{"Plasma", FakePortal::Registry::None, true}),
                         [](const ::testing::TestParamInfo<PortalKind> &info) { return std::string(info.param.name); });

TEST_F(PortalShortcutsTest, APortalThatBindsNoneOrIsMissingDeclinesOnce)
{
    const struct
    {
        const char *what;
        bool present;
        uint bindResponse;
        bool bindsNone;
        bool bindsAtCreateSession;
    } cases[] = {
        {"the user cancelled the desktop's dialog", true, 1, false, false},
        {"answered 0 with none bound", true, 0, true, false},
        {"Plasma's portal bound none at CreateSession", true, 0, true, true},
        {"no portal", false, 0, false, false},
    };
    for (const auto &c : cases) {
        // Destroyed at the end of each round, so that the next case does not meet the old portal
        // and the last one finds none.
        std::unique_ptr<FakePortal> portal;
        if (c.present) {
            portal = std::make_unique<FakePortal>(bus.connect());
            portal->bindResponse = c.bindResponse;
            portal->bindsNone = c.bindsNone;
            portal->bindsAtCreateSession = c.bindsAtCreateSession;
        }
        declined = 0;
        // The same client binds again in each case, so being declined must leave it able to try
        // anew. The count of declines is reset for that, while activated has to stay empty
        // throughout.
        bindThree();
        EXPECT_TRUE(QTest::qWaitFor([&] { return declined > 0; })) << c.what;
        QTest::qWait(20);
        EXPECT_EQ(declined, 1) << c.what;
        if (portal) {
            EXPECT_EQ(portal->settingsOpened, 0) << c.what;
            portal->press("call");
            QTest::qWait(20);
            EXPECT_TRUE(activated.isEmpty()) << c.what;
        }
    }
}

// The program on a Wayland desktop with the portal: the desktop's presses
// run the hotkeys' actions, and nothing is grabbed.
TEST_F(PortalShortcutsTest, MainWindowRunsTheActionsOfTheDesktopsShortcuts)
{
    FakePortal portal(bus.connect());
    // Has to come before start(), so that the window is started with this client and binds its
    // hotkeys through it.
    recorded.services.desktopShortcuts = platform::dbus::createPortalShortcuts(bus.connect(), true);
    recorded.desktopShortcuts = nullptr; // replaced
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.responses == 2; }));
    // The file sets no hotkeys, so the fourth and fifth have no key by default; they are offered
    // to the desktop all the same.
    EXPECT_EQ(portal.bound.size(), 5);
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());

    portal.press("call");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == "first"; }));
    portal.press("toggle-window");
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.application->minimized; }));
    portal.press("countdown");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.countdown().isRunning(); }));
    // The pick goes on from the call, so second is drawn before first. Undoing it has to bring
    // back first, the name called before the pick.
    portal.press("pick");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == "second\nfirst"; }));
    portal.press("undo");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == "已撤销：second、first"; }));
    // The test's clock is moved past the notice's time instead of waiting for it, and the label
    // goes back to the name.
    clock.advance(TakenBackNotice::kShownMs);
    EXPECT_EQ(Drive::nameText(w), "first");
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
}

// Modifiers come out in the fixed order CTRL, ALT, SHIFT, and letters in lower case. Function keys
// count up from F4 at 0x73, so 0x87, which is 20 further, is F24. A missing key gives an empty
// text even with a modifier.
TEST(PortalShortcuts, TriggerNamesTheKeyAsTheDesktopReadsIt)
{
    using platform::ModAlt, platform::ModControl, platform::ModShift;
    const struct
    {
        quint16 modifiers;
        quint16 key;
        const char *trigger;
    } cases[] = {
        {0, F4, "F4"},
        {0, 0x87, "F24"},
        {0, F3, "F3"},
        {ModControl | ModShift, 'Q', "CTRL+SHIFT+q"},
        {ModAlt, 0x22, "ALT+Page_Down"},
        {ModAlt | ModControl | ModShift, '5', "CTRL+ALT+SHIFT+5"},
        {0, 0x20, "space"},
        {0, 0xAD, ""}, // volume mute: the desktop asks the user
        {ModControl, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::dbus::portalTrigger(c.modifiers, c.key), c.trigger) << c.key;
}
