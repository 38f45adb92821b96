#include "app/name_label.h"
#include "desktop/program_beside_other.h"
#include "platform/x11/modifier_masks.h"

#include <QLabel>

#include <X11/keysym.h>

namespace {

// The program with its real hotkeys, pressed through the other program's
// keyboard.
class HotKeysDesktopTest : public ProgramBesideAnotherTest
{
protected:
    void SetUp() override
    {
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(services.hotkeys->available());
    }

    void TearDown() override
    {
        window.reset();
        // Locks switched on by a test are switched off again.
        const platform::x11::ModifierMasks masks = lockMasks();
        if (other.modifierState() & masks.numLock)
            other.tap({XK_Num_Lock});
        if (other.modifierState() & masks.capsLock)
            other.tap({XK_Caps_Lock});
    }

    platform::x11::ModifierMasks lockMasks()
    {
        const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
            xcb_key_symbols_alloc(other.connection()), &xcb_key_symbols_free);
        return platform::x11::readModifierMasks(other.connection(), symbols.get());
    }
};

} // namespace

// F4 with the window on the task bar, or on screen beside the program in front.
class HotKeysCallDesktopTest : public HotKeysDesktopTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HotKeysCallDesktopTest, F4CallsANameWhileAnotherProgramKeepsTheFocus)
{
    MainWindow &w = start();
    if (GetParam()) {
        w.minimize();
        ASSERT_TRUE(waitMinimized(true));
    }

    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    expectUpWithoutTheFocus();
    EXPECT_TRUE(messages->plain.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, HotKeysCallDesktopTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Minimised" : "OnScreen"; });

TEST_F(HotKeysDesktopTest, F3MinimisesThenRestores)
{
    start();
    other.tap({XK_F3});
    EXPECT_TRUE(waitMinimized(true));
    other.tap({XK_F3});
    expectUpWithoutTheFocus();
    EXPECT_EQ(Drive::nameText(*window), "ready");

    // Back on screen, the window takes the focus again when asked to.
    other.activate(programWindow());
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.focus() == programWindow(); }));
}

TEST_F(HotKeysDesktopTest, F6StartsAndExtendsTheCountdown)
{
    MainWindow &w = start();
    w.minimize();
    ASSERT_TRUE(waitMinimized(true));

    other.tap({XK_F6});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.countdown().isRunning(); }));
    EXPECT_GE(w.countdown().secondsLeft(), 59); // a tick may have come
    EXPECT_TRUE(Drive::countdownLabel(w)->isVisible());
    EXPECT_EQ(Drive::nameText(w), "");
    expectUpWithoutTheFocus();

    const int before = w.countdown().secondsLeft();
    other.tap({XK_F6});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.countdown().secondsLeft() >= before + 59; }));
}

// 撤销点名's hotkey, set to F9: pressed in the other program, it takes back
// the last call, and the call before shows again.
TEST_F(HotKeysDesktopTest, TheUndoHotKeyTakesBackACall)
{
    MainWindow &w = start("[set]\nshunxu=1\nHotKey_Key5=120\n");
    other.tap({XK_F4});
    ASSERT_TRUE(waitForName("first"));
    other.tap({XK_F4});
    ASSERT_TRUE(waitForName("second"));
    // Each time, what was taken back shows for a moment first.
    other.tap({XK_F9});
    ASSERT_TRUE(waitForName("已撤销：second"));
    clock.advance(TakenBackNotice::kShownMs);
    EXPECT_TRUE(waitForName("first"));
    EXPECT_EQ(w.rollCall().position(), 1);
    other.tap({XK_F9});
    ASSERT_TRUE(waitForName("已撤销：first"));
    clock.advance(TakenBackNotice::kShownMs);
    EXPECT_TRUE(waitForName("ready"));
    EXPECT_EQ(w.rollCall().position(), 0);
    expectUpWithoutTheFocus();
    EXPECT_TRUE(messages->plain.isEmpty());
}

TEST_F(HotKeysDesktopTest, LockKeysDoNotStopTheHotKeys)
{
    MainWindow &w = start();
    const platform::x11::ModifierMasks masks = lockMasks();
    ASSERT_NE(masks.numLock, 0) << "Num Lock has a modifier on this server";
    ASSERT_NE(masks.capsLock, 0);
    const struct
    {
        xcb_keysym_t lock;
        std::uint16_t mask;
        const char *name;
    } steps[] = {{XK_Num_Lock, masks.numLock, "first"}, {XK_Caps_Lock, masks.capsLock, "second"}};
    for (const auto &step : steps) {
        other.tap({step.lock});
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.modifierState() & step.mask; }));
        other.tap({XK_F4});
        EXPECT_TRUE(waitForName(step.name)) << "with " << step.mask << " on";
    }
    other.tap({XK_Control_L, XK_F4}); // Ctrl+F4 is not F4
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("third"));
    EXPECT_EQ(w.rollCall().position(), 0);
}

TEST_F(HotKeysDesktopTest, CombinationHeldByAnotherProgramIsRefusedAndStartUpGoesOn)
{
    ASSERT_TRUE(other.grabKey(XK_F3, 0));
    MainWindow &w = start("[set]\nshunxu=1\ncanautomin=1\n");
    EXPECT_EQ(messages->plain, QStringList{"显示或隐藏窗体全局热键被占用"});

    other.receivedKeyPress(XK_F3);
    other.tap({XK_F3});
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.receivedKeyPress(XK_F3); })) << "the other program keeps it";
    EXPECT_FALSE(services.application->isMinimized());
    clock.advance(w.autoMinimize().delayMs());
    EXPECT_TRUE(waitMinimized(true)) << "the steps after the hotkeys ran";
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_FALSE(services.application->isMinimized());
}

TEST_F(HotKeysDesktopTest, CombinationHeldUnderOneLockStateIsRefusedWhole)
{
    const std::uint16_t numLock = lockMasks().numLock;
    ASSERT_TRUE(other.grabKey(XK_F6, XCB_MOD_MASK_CONTROL | numLock));
    start("[set]\nHotKey_Key3=117\nHotKey_Shift3=2\n");
    EXPECT_EQ(messages->plain, QStringList{"倒计时全局热键被占用"});
    other.ungrabKey(XK_F6, XCB_MOD_MASK_CONTROL | numLock);
    EXPECT_TRUE(other.grabKey(XK_F6, XCB_MOD_MASK_CONTROL)) << "no part of it was kept";
}

TEST_F(HotKeysDesktopTest, TwoHotKeysOnOneCombinationOnlyTheLowerNumberActs)
{
    MainWindow &w = start("[set]\nshunxu=1\nHotKey_Key2=115\n");
    ASSERT_EQ(messages->plain.size(), 1);
    EXPECT_TRUE(messages->plain[0].startsWith("显示或隐藏窗体全局热键与随机点名全局热键是同一个组合键"));
    w.minimize();
    ASSERT_TRUE(waitMinimized(true));

    // Hotkey 1 calls and brings the window up; hotkey 2, which shares the
    // combination, does not minimise it again.
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_TRUE(waitMinimized(false));
    QTest::qWait(300); // a second action would have minimised it by now
    EXPECT_FALSE(services.application->isMinimized());
    EXPECT_TRUE(other.viewable(programWindow()));
}

TEST_F(HotKeysDesktopTest, ChangedHotKeyActsAndTheOldOneNoLonger)
{
    MainWindow &w = start();
    // Confirmed in the options dialog: the change as the dialog hands it on.
    OptionsDialog::Change change{.stored = OptionsFile(dir.path()).read(), .backColor = w.nameBackColor()};
    change.stored.hotkeys[0] = KeyCombination{0x76, platform::ModShift};
    ASSERT_TRUE(w.optionsDialogContext().apply(change));

    // Were F4 still in force, its call would come first and show "first".
    other.tap({XK_F4});
    other.tap({XK_Shift_L, XK_F7});
    EXPECT_TRUE(waitForName("first"));
    EXPECT_EQ(w.rollCall().position(), 1);
    EXPECT_TRUE(other.grabKey(XK_F4, 0)) << "the old combination is free for other programs";
}

TEST_F(HotKeysDesktopTest, HotKeysOutliveANewNativeWindow)
{
    MainWindow &w = start();
    w.setWindowFlags(w.windowFlags() | Qt::FramelessWindowHint);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    other.tap({XK_F4});
    EXPECT_TRUE(waitForName("first"));
}

TEST_F(HotKeysDesktopTest, ShutdownGivesTheCombinationsBack)
{
    start();
    window->close();
    for (const xcb_keysym_t key : {XK_F4, XK_F3, XK_F6})
        EXPECT_TRUE(other.grabKey(key, 0)) << key;
}

// A new layout puts the letters on other keys: the hotkey follows its
// letter, and the key that gave it before calls nothing.
TEST_F(HotKeysDesktopTest, LetterHotKeyFollowsAKeyboardMappingChange)
{
    MainWindow &w = start("[set]\nshunxu=1\nHotKey_Key=81\nHotKey_Shift=2\n"); // Ctrl+Q
    ASSERT_TRUE(messages->plain.isEmpty());
    other.tap({XK_Control_L, XK_q});
    ASSERT_TRUE(waitForName("first"));

    ASSERT_TRUE(other.swapKeys(XK_q, XK_a));
    const struct SwapBack
    {
        XClient &client;
        ~SwapBack() { client.swapKeys(XK_q, XK_a); }
    } swapBack{other};
    // The program hears of the change through its event loop; until then
    // the key goes to the program in front.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        other.tap({XK_Control_L, XK_q});
        return QTest::qWaitFor([&] { return Drive::nameText(w) == "second"; }, 100);
    }));
    other.tap({XK_Control_L, XK_a});
    QTest::qWait(200);
    EXPECT_EQ(Drive::nameText(w), "second") << "the old key of Q calls no more";
    EXPECT_TRUE(messages->plain.isEmpty());
}

// The letter's new key is held by another program: told as taken.
TEST_F(HotKeysDesktopTest, HotKeyWhoseNewKeyIsHeldIsToldAsTaken)
{
    start("[set]\nshunxu=1\nHotKey_Key=81\nHotKey_Shift=2\n"); // Ctrl+Q
    ASSERT_TRUE(other.grabKey(XK_a, XCB_MOD_MASK_CONTROL)); // the key Q moves to
    ASSERT_TRUE(other.swapKeys(XK_q, XK_a));
    const struct SwapBack
    {
        XClient &client;
        ~SwapBack() { client.swapKeys(XK_q, XK_a); }
    } swapBack{other};
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages->plain.isEmpty(); }));
    EXPECT_EQ(messages->plain, QStringList{"随机点名全局热键被占用"});
}
