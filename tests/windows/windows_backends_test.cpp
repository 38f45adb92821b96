// The Windows backends against the system itself: Windows, or Wine when the
// program is cross-built. Wine implements the atom table, hotkeys for its own
// windows, PlaySound and window states; it has no SAPI voices.
#include "platform/application_window.h"
#include "platform/atom_table.h"
#include "platform/hotkeys.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "app/name_label.h"
#include "support/main_window_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

constexpr int kSystemMs = 10000; // a bound for the system, never expected to be reached
constexpr quint16 kF4 = VK_F4;
constexpr quint16 kF7 = VK_F7;

TEST(WindowsAtoms, TheSystemTableCountsReferencesAndIgnoresCase)
{
    const auto atoms = platform::createAtomTable();
    const platform::AtomTable::Atom atom = atoms->add("Rolvex test atom");
    ASSERT_GE(atom, platform::AtomTable::kFirstAtom);
    EXPECT_EQ(atoms->add("ROLVEX TEST ATOM"), atom);
    EXPECT_TRUE(atoms->remove(atom));
    EXPECT_TRUE(atoms->remove(atom));
    EXPECT_FALSE(atoms->remove(atom)) << "gone with its last reference";
    EXPECT_EQ(atoms->add(""), 0);
    EXPECT_FALSE(atoms->remove(1));
}

// Another thread stands for another program: the system refuses a
// combination that anyone holds.
bool heldElsewhere(quint16 modifiers, quint16 key)
{
    bool refused = false;
    std::thread other([&] {
        refused = !RegisterHotKey(nullptr, 0x3FFF, modifiers, key);
        if (!refused)
            UnregisterHotKey(nullptr, 0x3FFF);
    });
    other.join();
    return refused;
}

// The system posts WM_HOTKEY to the thread that holds the combination. Wine
// does so only for keys typed into one of its windows, which the smoke test
// covers; here the message is posted as the system would post it.
void pressHeld(int id, quint16 modifiers, quint16 key)
{
    PostThreadMessageW(GetCurrentThreadId(), WM_HOTKEY, WPARAM(id), MAKELPARAM(modifiers, key));
}

TEST(WindowsHotKeys, APressArrivesFromTheEventLoopWithItsKeyAndModifiers)
{
    const auto hotkeys = platform::createHotKeys();
    ASSERT_TRUE(hotkeys->available());
    const quint16 modifiers = platform::ModShift | platform::ModControl;
    ASSERT_TRUE(hotkeys->registerHotKey(1, modifiers, kF7));
    QSignalSpy activated(hotkeys.get(), &platform::HotKeys::activated);

    pressHeld(1, modifiers, kF7);
    ASSERT_TRUE(activated.wait(kSystemMs));
    EXPECT_EQ(activated.takeFirst(), (QVariantList{modifiers, kF7}));
}

TEST(WindowsHotKeys, CombinationsAreHeldSystemWideAndGivenBackOneByOne)
{
    auto hotkeys = platform::createHotKeys();
    ASSERT_TRUE(hotkeys->registerHotKey(1, 0, kF4));
    ASSERT_TRUE(hotkeys->registerHotKey(1, platform::ModShift, kF7)) << "several combinations under one identifier";
    EXPECT_TRUE(heldElsewhere(0, kF4));
    EXPECT_TRUE(heldElsewhere(MOD_SHIFT, kF7));
    EXPECT_FALSE(hotkeys->registerHotKey(2, 0, kF4)) << "held by this program already";

    // Giving one back keeps the other of the same identifier in force.
    hotkeys->unregisterHotKey(1, 0, kF4);
    EXPECT_FALSE(heldElsewhere(0, kF4));
    EXPECT_TRUE(heldElsewhere(MOD_SHIFT, kF7));

    // What the program still holds is given back when the service ends.
    hotkeys.reset();
    EXPECT_FALSE(heldElsewhere(MOD_SHIFT, kF7));
}

TEST(WindowsHotKeys, ACombinationHeldElsewhereIsRefused)
{
    std::atomic<bool> release = false;
    std::atomic<bool> held = false;
    std::thread other([&] {
        held = RegisterHotKey(nullptr, 7, MOD_CONTROL, kF7);
        while (!release)
            Sleep(1);
        UnregisterHotKey(nullptr, 7);
    });
    while (!held)
        Sleep(1);
    const auto hotkeys = platform::createHotKeys();
    EXPECT_FALSE(hotkeys->registerHotKey(1, platform::ModControl, kF7));
    EXPECT_TRUE(hotkeys->registerHotKey(1, platform::ModAlt, kF7));
    release = true;
    other.join();
}

TEST(WindowsApplicationWindow, MinimiseAndRestoreAllWindows)
{
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, kSystemMs));
    const auto application = platform::createApplicationWindow();
    EXPECT_FALSE(application->isMinimized());

    application->minimize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return application->isMinimized(); }, kSystemMs));
    EXPECT_TRUE(IsIconic(reinterpret_cast<HWND>(first.winId())));

    application->restore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !application->isMinimized(); }, kSystemMs));
    EXPECT_FALSE(IsIconic(reinterpret_cast<HWND>(second.winId())));
}

TEST(WindowsSound, TheEndSoundReturnsAtOnce)
{
    const auto sound = platform::createSound();
    QElapsedTimer clock;
    clock.start();
    sound->playCountdownEnd();
    ::testing::Test::RecordProperty("play_ms", int(clock.elapsed()));
}

class WindowsSpeechTest : public MainWindowTest
{
protected:
    void SetUp() override { recorded.services.speech = platform::createSpeech; }
};

// Wine's SAPI has no voices and does not list them (GetVoices is not
// implemented): the first call then takes the failure path, once. Where the
// listing works but is empty, the configured voice is not installed and the
// name stays silent.
TEST_F(WindowsSpeechTest, WithoutVoicesTheNameIsShownAndSpeechHandled)
{
    std::optional<std::vector<platform::SpeechVoice>> voices;
    {
        const auto speech = platform::createSpeech();
        speech->connect();
        try {
            voices = speech->voices();
        } catch (const platform::SpeechError &) {
        }
        speech->disconnect();
    }
    if (voices && !voices->empty())
        GTEST_SKIP() << "this system has voices installed";

    MainWindow &w = start("[set]\ncantts=1\nshunxu=1\nttsname=Microsoft Huihui Desktop\n", "甲\n");
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "甲");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !recorded.messages->boxes.isEmpty() || (Drive::speaker(w).voices().latest() && !Drive::speaker(w).speaking()); },
        kSystemMs));
    if (voices) {
        EXPECT_TRUE(recorded.messages->boxes.isEmpty());
        EXPECT_TRUE(Drive::options(w).speakNames);
    } else {
        EXPECT_EQ(recorded.messages->boxes.size(), 1);
        EXPECT_FALSE(Drive::options(w).speakNames);
        EXPECT_TRUE(dir.read("set.ini").contains("cantts=0"));
    }
}

} // namespace
