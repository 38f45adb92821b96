/*
 * Checks how global hotkeys are claimed, refused, acted on, changed and given back, first on
 * GlobalHotKeys with recording services and then through a started main window. registerAll takes
 * the combinations, a press comes back through onHotKey, and a binding made by the desktop comes
 * back through onDesktopShortcut with a text id. Both lead to the action of one hotkey number.
 * Numbers run from 1 to 5 while the arrays count from 0, so hotkey n sits at index n - 1. What was
 * registered by registerAll stays held until unregisterAll or a change gives it back.
 */
#include "app/name_label.h"
#include "hotkeys/global_hotkeys.h"
#include "support/main_window_fixture.h"

#include <QAction>

#include <gtest/gtest.h>

using hotkeys::GlobalHotKeys;

namespace {

// Virtual-key codes as the settings store them, there in decimal: F4 is 0x73, which is 115.
// Letters use their capital's character code, so 65 is A.
constexpr quint16 F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76;
// Single bits that can be combined: Ctrl with Shift gives 6, the HotKey_Shift value in the
// start-up test of the main window.
constexpr quint16 Alt = 1, Ctrl = 2, Shift = 4;

// Minimise and restore written into the same log as the menu clicks, so
// that the order of the actions shows.
struct LoggingApplication final : platform::ApplicationWindow
{
    // Only a reference is kept, so the list must outlive this object. The fixture therefore
    // declares acted before application.
    QStringList &log;
    bool minimized = false;

    explicit LoggingApplication(QStringList &log)
        : log(log)
    {
    }
    void minimize() override
    {
        minimized = true;
        log.append("minimise");
    }
    void restore() override
    {
        minimized = false;
        log.append("restore");
    }
    bool isMinimized() const override { return minimized; }
};

class GlobalHotKeysTest : public ::testing::Test
{
protected:
    // The order of these members matters: hotKeys is built from references to the recorder and the
    // application, so they must exist before it and be destroyed after it.
    RecordingServices recorded;
    QStringList acted;
    LoggingApplication application{acted};
    // In order: roll call on F4, show or hide on F3, countdown on F6. The entries left out for
    // hotkeys 4 and 5 have no key.
    HotKeyCombinations keys{KeyCombination{F4, 0}, KeyCombination{F3, 0}, KeyCombination{F6, 0}};
    GlobalHotKeys hotKeys{{
        .service = *recorded.hotkeys,
        .desktopShortcuts = *recorded.desktopShortcuts,
        .atoms = *recorded.services.atoms,
        .messages = *recorded.messages,
        .application = application,
        .clickRollCall = [this] { acted.append("call"); },
        .clickCountdown = [this] { acted.append("countdown"); },
        .pickAgain = [this] { acted.append("pick"); },
        .clickUndo = [this] { acted.append("undo"); },
    }};

    // Builds the expected holdings in the order given, and the comparison is sensitive to that
    // order. The identifier is read from hotKeys at the time of the call, so registerAll has to
    // come first.
    QList<RecordingHotKeys::Held> held(std::initializer_list<KeyCombination> combinations) const
    {
        QList<RecordingHotKeys::Held> result;
        for (const KeyCombination &h : combinations)
            result.append({hotKeys.ids()[0], h.modifiers, h.key});
        return result;
    }
    // Tries to remove the first atom and takes a failure as proof that no reference was left. If
    // one was left, this call removes it, so the question itself can change the table.
    bool atomReleased() { return !recorded.services.atoms->remove(platform::AtomTable::kFirstAtom); }
    bool change(int n, KeyCombination wanted) { return hotKeys.reregister(n, wanted); }
};

} // namespace

// The hotkeys share one identifier, so it cannot tell which of them was pressed. That is why
// onHotKey goes by modifiers and key.
TEST_F(GlobalHotKeysTest, StartUpRegistersEachHotKeyWithAKeyUnderOneIdentifier)
{
    hotKeys.registerAll(keys);
    EXPECT_EQ(hotKeys.ids(), (std::array<int, 5>{0, 0, 0, 0, 0})) << "the first atom less 0xC000";
    EXPECT_EQ(recorded.hotkeys->held, held({{F4, 0}, {F3, 0}, {F6, 0}}));
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
}

// 抽取多人 and 撤销点名 have no hotkey at first: nothing is registered for
// them and nothing said; once set, the combination acts (抽取多人 picks as
// many names as last time, 撤销点名 clicks its menu item).
TEST_F(GlobalHotKeysTest, ThePickAndUndoHotKeysAreOffUntilSet)
{
    const struct
    {
        int n;
        const char *acts;
    } cases[] = {{4, "pick"}, {5, "undo"}};
    hotKeys.registerAll(keys);
    EXPECT_EQ(recorded.hotkeys->held.size(), 3);
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
    for (const auto &c : cases) {
        acted.clear();
        // Modifier 2 is Ctrl, so Ctrl+F7 becomes a fourth holding beside the three from start-up.
        ASSERT_TRUE(change(c.n, {F7, 2}));
        EXPECT_EQ(recorded.hotkeys->held.size(), 4) << c.n;
        hotKeys.onHotKey(2, F7);
        EXPECT_EQ(acted, QStringList{c.acts});
        // An empty combination means no hotkey. The change succeeds, gives Ctrl+F7 back and
        // registers nothing, which also leaves Ctrl+F7 free for the next case.
        ASSERT_TRUE(change(c.n, {}));
        EXPECT_EQ(recorded.hotkeys->held.size(), 3) << "set back to none, it is given back";
    }
}

TEST_F(GlobalHotKeysTest, IdentifiersComeFromTheApplicationTitlesAtom)
{
    // A foreign atom is added first so that the title's atom is a different one, and an identifier
    // that ignored the title would be noticed.
    const auto other = recorded.services.atoms->add("another program");
    // Added before registerAll, which must then be given this same atom and not a new one.
    const auto title = recorded.services.atoms->add("ROLVEX");
    hotKeys.registerAll(keys);
    EXPECT_NE(other, title);
    EXPECT_EQ(hotKeys.ids()[0], title - platform::AtomTable::kFirstAtom);
    EXPECT_EQ(hotKeys.ids()[1], hotKeys.ids()[0]);
    EXPECT_EQ(hotKeys.ids()[2], hotKeys.ids()[0]);
}

TEST_F(GlobalHotKeysTest, EachRefusalAtStartUpIsToldAndTheNextIsTried)
{
    const struct
    {
        // These pairs hold the modifiers first and the key second, as onHotKey takes them.
        // KeyCombination is the other way round, with the key first.
        QList<QPair<quint16, quint16>> taken;
        QStringList messages;
        QList<RecordingHotKeys::Held> held;
    } cases[] = {
        {{{0, F4}}, {"随机点名全局热键被占用"}, {}},
        {{{0, F3}}, {"显示或隐藏窗体全局热键被占用"}, {}},
        {{{0, F6}}, {"倒计时全局热键被占用"}, {}},
        {{{0, F4}, {0, F3}, {0, F6}},
         {"随机点名全局热键被占用", "显示或隐藏窗体全局热键被占用", "倒计时全局热键被占用"},
         {}},
    };
    for (const auto &c : cases) {
        // Each case has its own recorder, so messages and holdings do not add up across cases. It
        // is declared before the subject, which refers to it.
        RecordingServices services;
        services.hotkeys->takenElsewhere = c.taken;
        GlobalHotKeys subject({*services.hotkeys,
                               *services.desktopShortcuts,
                               *services.services.atoms,
                               *services.messages,
                               application,
                               {},
                               {},
                               {},
                               {}});
        subject.registerAll(keys);
        EXPECT_EQ(services.messages->plain, c.messages);
        // Each refused combination is missing and the others are still held: one taken leaves 2
        // and three taken leave 0.
        EXPECT_EQ(services.hotkeys->held.size(), 3 - c.taken.size());
        for (const auto &[modifiers, key] : c.taken)
            EXPECT_FALSE(services.hotkeys->holds(modifiers, key));
    }
}

// A settings file with two hotkeys on one combination: it is taken once,
// for the lower number, the sharing is told in plain words (not as a
// combination another program holds), and a press runs one action.
TEST_F(GlobalHotKeysTest, TwoHotKeysOnOneCombinationRegisterItOnceForTheLowerNumber)
{
    // first and second are hotkey numbers, and the second is given the combination of the first.
    const struct
    {
        int first;
        int second;
        QString message;
        QString acted;
    } cases[] = {
        {1, 3,
         "倒计时全局热键与随机点名全局热键是同一个组合键，只有随机点名全局热键起作用。请在“其它设置”中为倒计时全局热键另选组合键。",
         "call"},
        {2, 3,
         "倒计时全局热键与显示或隐藏窗体全局热键是同一个组合键，只有显示或隐藏窗体全局热键起作用。请在“其它设置”中为倒计时全局热键另选组合键。",
         "minimise"},
    };
    for (const auto &c : cases) {
        RecordingServices services;
        QStringList log;
        LoggingApplication app(log);
        HotKeyCombinations configured{KeyCombination{F4, 0}, KeyCombination{F3, 0}, KeyCombination{F6, 0}};
        configured[c.second - 1] = configured[c.first - 1];
        GlobalHotKeys subject({*services.hotkeys,
                               *services.desktopShortcuts,
                               *services.services.atoms,
                               *services.messages,
                               app,
                               [&log] { log.append("call"); },
                               [&log] { log.append("countdown"); },
                               {},
                               {}});
        subject.registerAll(configured);
        // Exactly one message: the second hotkey is not tried as well, or a refusal would be told
        // on top of the sharing.
        EXPECT_EQ(services.messages->plain, QStringList{c.message});
        // For 1 and 3, F6 is replaced by F4, so only F4 and F3 are there to be held.
        EXPECT_EQ(services.hotkeys->held.size(), 2);
        const KeyCombination shared = configured[c.first - 1];
        subject.onHotKey(shared.modifiers, shared.key);
        EXPECT_EQ(log, QStringList{c.acted});
    }
}

// Another program's request runs the action of the hotkey that does the
// same, by the same rules as its press.
TEST_F(GlobalHotKeysTest, RemoteRequestsRunTheirHotKeysActions)
{
    const struct
    {
        platform::RemoteAction action;
        int hotKey;
        QString acted;
    } cases[] = {
        {platform::RemoteAction::Call, 1, "call"},
        {platform::RemoteAction::ToggleWindow, 2, "minimise"},
        {platform::RemoteAction::Countdown, 3, "countdown"},
    };
    for (const auto &c : cases) {
        acted.clear();
        EXPECT_EQ(hotkeys::hotKeyOf(c.action), c.hotKey);
        // registerAll is not called in this test: act goes by the hotkey's number and needs no
        // combination to be held.
        hotKeys.act(hotkeys::hotKeyOf(c.action));
        EXPECT_EQ(acted, QStringList{c.acted}) << c.hotKey;
    }
}

// The result holds hotkey numbers, the lower one first, and the earliest pair wins: three equal
// entries give 1 and 2. Entries without a key do not count as shared, which also covers hotkeys 4
// and 5, left empty in every row. Ctrl+F4 and plain F4 are different combinations.
TEST(SharedCombination, FindsTheFirstPairThatShares)
{
    const KeyCombination a{F4, 0}, b{F3, 0}, c{F6, 0}, none{0, 0};
    const struct
    {
        HotKeyCombinations keys;
        std::optional<std::pair<int, int>> shared;
    } cases[] = {
        {{a, b, c}, std::nullopt},
        {{a, a, c}, std::pair{1, 2}},
        {{a, b, a}, std::pair{1, 3}},
        {{a, b, b}, std::pair{2, 3}},
        {{a, a, a}, std::pair{1, 2}},
        {{none, none, c}, std::nullopt},
        {{KeyCombination{F4, Ctrl}, a, c}, std::nullopt},
    };
    for (const auto &k : cases)
        EXPECT_EQ(hotkeys::sharedCombination(k.keys), k.shared);
}

// Modifiers must match exactly: Ctrl+F4 does not run a hotkey set to F4, nor F4 one set to
// Ctrl+F4. When several hotkeys have the combination, the lowest number acts alone, so with F6 on
// 2 and 3 the window is restored and no countdown starts.
TEST_F(GlobalHotKeysTest, PressedCombinationActsOnTheFirstMatch)
{
    const struct
    {
        HotKeyCombinations keys;
        // State of the window before the press, which decides whether the toggle minimises or
        // restores.
        bool minimized;
        quint16 modifiers;
        quint16 key;
        QStringList acted;
    } cases[] = {
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, false, 0, F4, {"call"}},
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, false, 0, F3, {"minimise"}},
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, true, 0, F3, {"restore"}},
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, false, 0, F6, {"countdown"}},
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, false, Ctrl, F4, {}},
        {{{{F4, 0}, {F3, 0}, {F6, 0}}}, false, 0, F5, {}},
        {{{{F4, Ctrl}, {F3, 0}, {F6, 0}}}, false, Ctrl, F4, {"call"}},
        {{{{F4, Ctrl}, {F3, 0}, {F6, 0}}}, false, 0, F4, {}},
        {{{{'X', Alt | Shift}, {F3, 0}, {'X', Alt | Shift}}}, false, Alt | Shift, 'X', {"call"}},
        {{{{F4, 0}, {F4, 0}, {F4, 0}}}, false, 0, F4, {"call"}},
        {{{{F4, 0}, {F6, 0}, {F6, 0}}}, true, 0, F6, {"restore"}},
    };
    for (const auto &c : cases) {
        RecordingServices services;
        GlobalHotKeys subject({*services.hotkeys,
                               *services.desktopShortcuts,
                               *services.services.atoms,
                               *services.messages,
                               application,
                               [this] { acted.append("call"); },
                               [this] { acted.append("countdown"); },
                               {},
                               {}});
        subject.registerAll(c.keys);
        // Set for each case because the fixture's application is shared and an earlier toggle may
        // have changed its state.
        application.minimized = c.minimized;
        acted.clear();
        subject.onHotKey(c.modifiers, c.key);
        EXPECT_EQ(acted, c.acted) << c.modifiers << " " << c.key;
    }
}

TEST_F(GlobalHotKeysTest, ChangedHotKeyGivesBackTheCombinationItReplaces)
{
    hotKeys.registerAll(keys);
    EXPECT_TRUE(change(1, {F4, Ctrl}));
    // The replaced F4 is gone and the new combination is added at the end, after the two that were
    // not touched.
    EXPECT_EQ(recorded.hotkeys->held, held({{F3, 0}, {F6, 0}, {F4, Ctrl}}));

    // Back to the earlier combination, and the same confirmation twice.
    EXPECT_TRUE(change(1, {F4, 0}));
    // Confirming the combination the hotkey already has must neither be refused as taken nor leave
    // a second holding.
    EXPECT_TRUE(change(1, {F4, 0}));
    EXPECT_EQ(recorded.hotkeys->held, held({{F3, 0}, {F6, 0}, {F4, 0}}));
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
}

TEST_F(GlobalHotKeysTest, RefusedChangeIsToldAndKeepsTheReplacedCombination)
{
    // The same labels as at start-up, but ending in a request to choose again, because here the
    // user is just changing the setting.
    const QStringList messages[] = {
        {"随机点名全局热键被占用，请重设"}, {"显示或隐藏窗体全局热键被占用，请重设"}, {"倒计时全局热键被占用，请重设"}};
    for (int n = 1; n <= 3; ++n) {
        RecordingServices services;
        HotKeyCombinations configured{KeyCombination{F4, 0}, KeyCombination{F3, 0}, KeyCombination{F6, 0}};
        GlobalHotKeys subject({*services.hotkeys,
                               *services.desktopShortcuts,
                               *services.services.atoms,
                               *services.messages,
                               application,
                               {},
                               {},
                               {},
                               {}});
        subject.registerAll(configured);
        // Set after registerAll, so that start-up succeeds and only the change meets a refusal.
        services.hotkeys->takenElsewhere = {{Alt, F5}};
        const KeyCombination replaced = configured[n - 1];
        EXPECT_FALSE(subject.reregister(n, {F5, Alt}));
        EXPECT_EQ(services.messages->plain, messages[n - 1]);
        EXPECT_TRUE(services.hotkeys->holds(replaced.modifiers, replaced.key)) << "the working combination still works";
        EXPECT_FALSE(services.hotkeys->holds(Alt, F5));
        // Still three: the refused change neither lost the old combination nor added the new one.
        EXPECT_EQ(services.hotkeys->held.size(), 3);
    }
}

TEST_F(GlobalHotKeysTest, ChangeToACombinationAnotherHotKeyHoldsIsRefused)
{
    hotKeys.registerAll(keys);
    EXPECT_FALSE(change(2, keys[0]));
    EXPECT_EQ(recorded.messages->plain, QStringList{"显示或隐藏窗体全局热键被占用，请重设"});
    // F3 now stands last, which shows that it was given back before F4 was tried and registered
    // again after the refusal.
    EXPECT_EQ(recorded.hotkeys->held, held({{F4, 0}, {F6, 0}, {F3, 0}}));
    // The stored combination must also stay at F3, so that it agrees with what is really held.
    EXPECT_EQ(hotKeys.combinations()[1], (KeyCombination{F3, 0}));
}

TEST_F(GlobalHotKeysTest, SharedCombinationStaysWithTheOtherHotKeyWhenOneMovesAway)
{
    // Countdown now shares F4 with the roll call, so start-up holds F4 once, for hotkey 1, and F3
    // for hotkey 2.
    keys[2] = keys[0];
    hotKeys.registerAll(keys);
    EXPECT_TRUE(change(1, {F5, 0}));
    // F4 stays held although hotkey 1 left it, because hotkey 3 still uses it. Giving it back with
    // the move would leave the countdown without a working key.
    EXPECT_EQ(recorded.hotkeys->held, held({{F4, 0}, {F3, 0}, {F5, 0}}));
    hotKeys.onHotKey(0, F4);
    EXPECT_EQ(acted, QStringList{"countdown"});

    hotKeys.unregisterAll();
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());
}

TEST_F(GlobalHotKeysTest, ShutdownGivesBackCombinationsAndAtomReferences)
{
    // One combination is refused on purpose, so that clean-up is also checked after a start-up
    // that only partly succeeded.
    recorded.hotkeys->takenElsewhere = {{0, F3}};
    hotKeys.registerAll(keys);
    hotKeys.unregisterAll();
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());
    EXPECT_TRUE(atomReleased());
    hotKeys.unregisterAll(); // a second time changes nothing
    // Getting the first atom again shows that the table is free. One remove then has to release it
    // completely, so the next attempt fails and no older reference remains.
    EXPECT_EQ(recorded.services.atoms->add("Rolvex"), platform::AtomTable::kFirstAtom);
    EXPECT_TRUE(recorded.services.atoms->remove(platform::AtomTable::kFirstAtom));
    EXPECT_TRUE(atomReleased());
}

TEST_F(GlobalHotKeysTest, DesktopWithoutHotKeysIsToldOnce)
{
    // Without hotkeys on the desktop there is one general message instead of a refusal for each
    // combination.
    recorded.hotkeys->desktopHasHotKeys = false;
    hotKeys.registerAll(keys);
    ASSERT_EQ(recorded.messages->plain.size(), 1);
    EXPECT_TRUE(recorded.messages->plain[0].startsWith("当前桌面不支持全局热键"));

    // The change reports success although nothing can be registered, and the general message is
    // not repeated.
    EXPECT_TRUE(change(1, {F5, 0})) << "the change is kept for a desktop that has hotkeys";
    EXPECT_EQ(recorded.messages->plain.size(), 1);
    hotKeys.unregisterAll();
    EXPECT_TRUE(atomReleased());
}

// Shift counts 4, Ctrl 2 and Alt 1, so all three give 7. Other Qt modifiers are dropped: Meta
// alone gives 0, and Shift on the keypad stays 4.
TEST(modifierFlags, CarriesShiftCtrlAndAltOnly)
{
    const struct
    {
        Qt::KeyboardModifiers shift;
        quint16 modifiers;
    } cases[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 4},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 1},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        {Qt::ControlModifier | Qt::AltModifier, 3},
        {Qt::MetaModifier, 0},
        {Qt::KeypadModifier | Qt::ShiftModifier, 4},
        {Qt::GroupSwitchModifier | Qt::MetaModifier | Qt::AltModifier, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hotkeys::modifierFlags(c.shift), c.modifiers) << c.shift.toInt();
}

TEST(hotKeyLabel, TheSettingsDialogsLabels)
{
    EXPECT_EQ(hotkeys::hotKeyLabel(1), "随机点名全局热键");
    EXPECT_EQ(hotkeys::hotKeyLabel(2), "显示或隐藏窗体全局热键");
    EXPECT_EQ(hotkeys::hotKeyLabel(3), "倒计时全局热键");
}

using MainWindowHotKeysTest = MainWindowTest;

TEST_F(MainWindowHotKeysTest, StartUpRegistersTheStoredCombinationsAndShutdownGivesThemBack)
{
    // 65 with 6 is Ctrl+Shift+A for the roll call. The other two are not in the file and fall back
    // to F3 and F6.
    MainWindow &w = start("[set]\nHotKey_Key=65\nHotKey_Shift=6\n", "a\n");
    EXPECT_TRUE(recorded.hotkeys->holds(Ctrl | Shift, 'A'));
    EXPECT_TRUE(recorded.hotkeys->holds(0, F3));
    EXPECT_TRUE(recorded.hotkeys->holds(0, F6));
    w.close();
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());
}

TEST_F(MainWindowHotKeysTest, RefusedHotKeyAtStartUpIsToldAndStartUpGoesOn)
{
    recorded.hotkeys->takenElsewhere = {{0, F3}};
    MainWindow &w = start("[set]\ncanautomin=1\n", "a\n");
    EXPECT_EQ(recorded.messages->plain, QStringList{"显示或隐藏窗体全局热键被占用"});
    // The automatic minimising serves as the sign that start-up went on after the refusal. It
    // needs the test clock moved on by its full delay.
    clock.advance(w.autoMinimize().delayMs());
    EXPECT_EQ(recorded.application->minimizeCount, 1) << "the steps after the hotkeys ran";
    EXPECT_TRUE(recorded.hotkeys->holds(0, F6));
}

TEST_F(MainWindowHotKeysTest, HotKeysClickTheMenuAndToggleTheWindow)
{
    // With this setting the first call takes the first line of the list, so the expected name is
    // known.
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    recorded.hotkeys->press(0, F4);
    EXPECT_EQ(Drive::nameText(w), "first");
    EXPECT_EQ(recorded.application->restoreCount, 1) << "the call brings the window up";

    recorded.hotkeys->press(0, F3);
    EXPECT_TRUE(recorded.application->minimized);
    recorded.hotkeys->press(0, F3);
    EXPECT_FALSE(recorded.application->minimized);
    // One restore came from the call and the second from this toggle, since the first F3 press
    // only minimised.
    EXPECT_EQ(recorded.application->restoreCount, 2);

    // The first press starts the countdown at 60 seconds and the next adds another 60. The name
    // shown by the call is cleared.
    recorded.hotkeys->press(0, F6);
    EXPECT_EQ(w.countdown().secondsLeft(), 60);
    recorded.hotkeys->press(0, F6);
    EXPECT_EQ(w.countdown().secondsLeft(), 120);
    EXPECT_EQ(Drive::nameText(w), "");

    // A hotkey goes through the menu item, so disabling the item disables the hotkey too, although
    // F4 is still registered.
    Drive::action(w, "call")->setEnabled(false);
    recorded.hotkeys->press(0, F4);
    EXPECT_TRUE(w.countdown().isRunning()) << "the hotkey clicks the menu item, which is off";
}

TEST_F(MainWindowHotKeysTest, CallAndCountdownOnOneCombinationOnlyTheCallActs)
{
    // 115 is F4, which the roll call has by default, so the countdown collides with it without any
    // entry for the call itself.
    MainWindow &w = start("[set]\nshunxu=1\nHotKey_Key3=115\n", "first\nsecond\n");
    ASSERT_EQ(recorded.messages->plain.size(), 1);
    EXPECT_TRUE(recorded.messages->plain[0].startsWith("倒计时全局热键与随机点名全局热键是同一个组合键"));
    recorded.hotkeys->press(0, F4);
    EXPECT_FALSE(w.countdown().isRunning());
    EXPECT_EQ(Drive::nameText(w), "first");
    // One press advances the roll call by one name, so the shared key was not handled twice.
    EXPECT_EQ(w.rollCall().position(), 1);
}

TEST(HotKeysServiceOnLinux, UnavailableOffTheXcbPlatform)
{
    // These tests run offscreen, which reads no X events even with a display.
    const std::unique_ptr<platform::HotKeys> service = platform::createHotKeys();
    EXPECT_FALSE(service->available());
    EXPECT_FALSE(service->registerHotKey(0, 0, F4));
}

TEST_F(MainWindowHotKeysTest, CombinationLostToAKeyboardChangeIsToldAsTaken)
{
    start("", "a\n");
    // The service reports a loss with modifiers first, then the key. The text is the start-up one,
    // without the request to choose again.
    emit recorded.hotkeys->lost(0, F6);
    EXPECT_EQ(recorded.messages->plain, QStringList{"倒计时全局热键被占用"});
    emit recorded.hotkeys->lost(0, F6); // held no longer: nothing more to tell
    emit recorded.hotkeys->lost(Ctrl, F4); // never held
    EXPECT_EQ(recorded.messages->plain.size(), 1);
}

TEST_F(GlobalHotKeysTest, WhereTheDesktopBindsThemItIsAskedForEachAndNothingIsGrabbed)
{
    // Must be set before registerAll, which then sends the bindings to the desktop instead of
    // registering keys itself.
    recorded.desktopShortcuts->desktopNeedsThem = true;
    keys[1] = {'Q', Ctrl | Shift};
    hotKeys.registerAll(keys);
    // The desktop is asked once, with all five hotkeys in a single request.
    ASSERT_EQ(recorded.desktopShortcuts->bindings.size(), 1);
    const QList<platform::DesktopShortcuts::Shortcut> &asked = recorded.desktopShortcuts->bindings[0];
    const struct
    {
        const char *id;
        const char *description;
        KeyCombination proposed;
    } expected[] = {
        {"call", "随机点名", keys[0]}, {"toggle-window", "显示或隐藏窗体", keys[1]}, {"countdown", "倒计时", keys[2]},
        {"pick", "抽取多人", {}}, // no key proposed: the user may choose one in the desktop's settings
        {"undo", "撤销点名", {}},
    };
    ASSERT_EQ(asked.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(asked[i].id, expected[i].id);
        EXPECT_EQ(asked[i].description, expected[i].description);
        // The request carries key and modifiers separately. They are put back into a
        // KeyCombination so that both are compared at once.
        EXPECT_EQ((KeyCombination{asked[i].key, asked[i].modifiers}), expected[i].proposed);
    }
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());
    EXPECT_TRUE(recorded.messages->plain.isEmpty());

    // The toggle appears twice to show both directions, and an id that belongs to no hotkey is
    // ignored, so seven ids give six actions.
    for (const char *id : {"call", "toggle-window", "countdown", "toggle-window", "pick", "undo", "unknown"})
        hotKeys.onDesktopShortcut(id);
    EXPECT_EQ(acted, (QStringList{"call", "minimise", "countdown", "restore", "pick", "undo"}));

    // The desktop's settings change the keys; a new combination waits for a
    // later start.
    EXPECT_TRUE(change(1, {F5, 0}));
    // The change succeeds and is stored, but still no key is grabbed while the desktop looks after
    // the shortcuts.
    EXPECT_TRUE(recorded.hotkeys->held.isEmpty());
    EXPECT_EQ(hotKeys.combinations()[0], (KeyCombination{F5, 0}));
}

TEST_F(GlobalHotKeysTest, DesktopThatBindsNothingLeavesTheKeyGrabsAfterAWordOnce)
{
    const QString wayland =
        "在这个 Wayland 桌面上，全局热键只在 X11 程序位于前台时起作用。\n"
        "要在任何程序位于前台时都能点名，请在桌面设置中为命令 rolvex --call 设置一个快捷键"
        "（GNOME：设置 → 键盘 → 查看及自定义快捷键 → 自定义快捷键）；显示或隐藏窗体用 rolvex --toggle，倒计时用 rolvex "
        "--countdown。";
    // Both desktops decline to bind. With X11 the three keys are grabbed after all, and a hint
    // names the commands to bind by hand. Without it nothing can be held, and the message points
    // to the context menu.
    const struct
    {
        bool x11;
        QStringList messages;
        qsizetype held;
    } cases[] = {
        {true, {wayland}, 3},
        {false, {"当前桌面不支持全局热键：随机点名、显示或隐藏窗体和倒计时热键都不可用，请用右键菜单。"}, 0},
    };
    for (const auto &c : cases) {
        RecordingServices services;
        services.desktopShortcuts->desktopNeedsThem = true;
        services.hotkeys->desktopHasHotKeys = c.x11;
        GlobalHotKeys subject({*services.hotkeys,
                               *services.desktopShortcuts,
                               *services.services.atoms,
                               *services.messages,
                               application,
                               [this] { acted.append("call"); },
                               {},
                               {},
                               {}});
        subject.registerAll(keys);
        // The keys are grabbed only on this answer, not by registerAll. The repeated call must add
        // neither a message nor a holding.
        subject.onDesktopDeclined();
        subject.onDesktopDeclined();
        EXPECT_EQ(services.messages->plain, c.messages);
        EXPECT_EQ(services.hotkeys->held.size(), c.held);
        // A press makes sense only where keys are held. It shows that the late grabs lead to the
        // same actions as those made at start-up.
        if (c.x11) {
            acted.clear();
            subject.onHotKey(0, F4);
            EXPECT_EQ(acted, QStringList{"call"});
        }
    }
}
