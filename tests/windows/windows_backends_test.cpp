// The Windows backends against the system itself: Windows, or Wine when the
// program is cross-built. Wine implements the atom table, hotkeys for its own
// windows, PlaySound and window states; it has no SAPI voices.
#include "app/name_label.h"
#include "core/system_text.h"
#include "platform/application_window.h"
#include "platform/atom_table.h"
#include "platform/full_screen_front.h"
#include "platform/hotkeys.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "roster/text_encoding.h"
#include "support/main_window_fixture.h"
#include "support/roster_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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

// A press of the combination as the keyboard gives it. Wine checks keys
// sent this way against the hotkeys held, as it does keys typed into one of
// its windows (the only typed keys it sees); no window of its own needs the
// focus for that.
void press(quint16 modifiers, quint16 key)
{
    const std::pair<quint16, WORD> modifierKeys[] = {
        {platform::ModControl, VK_CONTROL}, {platform::ModShift, VK_SHIFT}, {platform::ModAlt, VK_MENU}};
    std::vector<INPUT> inputs;
    const auto add = [&](WORD virtualKey, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    for (const auto &[modifier, virtualKey] : modifierKeys)
        if (modifiers & modifier)
            add(virtualKey, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    for (const auto &[modifier, virtualKey] : modifierKeys)
        if (modifiers & modifier)
            add(virtualKey, KEYEVENTF_KEYUP);
    ASSERT_EQ(SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
}

TEST(WindowsHotKeys, APressArrivesFromTheEventLoopWithItsKeyAndModifiers)
{
    const auto hotkeys = platform::createHotKeys();
    ASSERT_TRUE(hotkeys->available());
    const quint16 modifiers = platform::ModShift | platform::ModControl;
    ASSERT_TRUE(hotkeys->registerHotKey(1, modifiers, kF7));
    QSignalSpy activated(hotkeys.get(), &platform::HotKeys::activated);

    press(modifiers, kF7);
    ASSERT_TRUE(activated.wait(kSystemMs));
    EXPECT_EQ(activated.takeFirst(), (QVariantList{modifiers, kF7}));
}

// A loop the system runs itself until it is ended: it takes the messages
// from the queue and dispatches them, Qt's event loop waiting meanwhile.
struct SystemLoop
{
    const char *name;
    std::function<void(HWND owner)> run;
    std::function<void()> end;
};

constexpr wchar_t kBoxCaption[] = L"Rolvex test box";

const SystemLoop kSystemLoops[] = {
    // Alt+Space: the title-bar menu.
    {"the title-bar menu", [](HWND owner) { SendMessageW(owner, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE); },
     [] { EndMenu(); }},
    {"a message box", [](HWND owner) { MessageBoxW(owner, L"", kBoxCaption, MB_OK); },
     [] { EndDialog(FindWindowW(nullptr, kBoxCaption), IDOK); }},
};

TEST(WindowsHotKeys, APressArrivesWhileTheSystemRunsALoopOfItsOwn)
{
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, kSystemMs));
    const auto hotkeys = platform::createHotKeys();
    const quint16 modifiers = platform::ModShift | platform::ModControl;
    ASSERT_TRUE(hotkeys->registerHotKey(1, modifiers, kF7));
    QSignalSpy activated(hotkeys.get(), &platform::HotKeys::activated);

    for (const SystemLoop &loop : kSystemLoops) {
        SCOPED_TRACE(loop.name);
        activated.clear();
        // Qt's timers keep running inside the loop: the first tick presses
        // the combination, a later one ends the loop once the press has
        // arrived (or the bound has passed).
        bool pressed = false;
        bool arrivedInside = false;
        QElapsedTimer clock;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (!pressed) {
                pressed = true;
                clock.start();
                press(modifiers, kF7);
            } else if (!activated.isEmpty() || clock.hasExpired(kSystemMs)) {
                arrivedInside = !activated.isEmpty();
                driver.stop();
                loop.end();
            }
        });
        driver.start();
        loop.run(reinterpret_cast<HWND>(owner.winId()));
        driver.stop();
        ASSERT_TRUE(pressed) << "the loop ended before the press";
        EXPECT_TRUE(arrivedInside);
        EXPECT_EQ(activated.value(0), (QVariantList{modifiers, kF7}));
    }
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

// The sound plays in the background: the window's thread is back sooner
// than "windows default.wav" could have been played through. Where the
// system has no such sound, nothing plays and the call returns at once all
// the same.
TEST(WindowsSound, TheEndSoundReturnsAtOnce)
{
    constexpr qint64 kAtOnceMs = 500; // loading winmm on a loaded machine included
    const auto sound = platform::createSound();
    QElapsedTimer clock;
    clock.start();
    sound->playCountdownEnd();
    const qint64 elapsed = clock.elapsed();
    ::testing::Test::RecordProperty("play_ms", int(elapsed));
    EXPECT_LT(elapsed, kAtOnceMs);
}

class WindowsMainWindowTest : public MainWindowTest
{
protected:
    void SetUp() override { recorded.services.hotkeys = platform::createHotKeys(); }
};

// The hotkeys, taken once at start-up, call names whatever becomes of the
// main window's frame.
// Qt for Windows is built without ICU and knows no GBK: the system's
// converter reads the ANSI code page (936, GBK, on Chinese Windows, as the
// tests run), and a reading that does not give the bytes back is doubtful.
TEST(WindowsGbk, TheSystemConverterReadsGbkAndRefusesWhatIsNot)
{
    EXPECT_FALSE(QStringDecoder("GBK").isValid()) << "Qt decodes GBK here: the system's converter is not needed";
    const DecodedText names = decodeSystemText("\xD5\xC5\xC8\xFD,\xC0\xEE\xCB\xC4");
    EXPECT_EQ(names.text, QStringLiteral("张三,李四"));
    EXPECT_FALSE(names.doubtful);
    EXPECT_EQ(decodeSystemText("").text, QString());
    EXPECT_TRUE(decodeSystemText("\xD5").doubtful) << "half a character";
    EXPECT_TRUE(decodeSystemText("\xFF\xFF").doubtful);
}

// The class lists that LibreOffice saved, read from disk as 导入… reads them.
TEST(WindowsRosterImport, ReadsXlsxOdsAndGbkCsvFiles)
{
    const TempDir dir;
    for (const char *file : {"class.xlsx", "class.ods", "class-gbk.csv"}) {
        SCOPED_TRACE(file);
        dir.write(file, rosterFile(file));
        const roster::Workbook workbook = roster::readRosterFile(dir.file(file));
        const roster::NameColumn found = roster::findNameColumn(workbook.last());
        EXPECT_EQ(roster::namesInColumn(workbook.last(), found.column, found.headerRow).names,
                  (QStringList{"张三", "李  四", "张三", "Anna Lee", "王五"}));
    }
}

// Nor does it know Big5, Shift-JIS or Windows-1252 by name: a text table in
// one of them is read through the code page's system converter, which
// refuses bytes the code page lacks.
TEST(WindowsRosterImport, ReadsOtherCodePagesThroughTheSystem)
{
    using roster::TextEncoding;
    for (const char *name : {"Big5", "Shift_JIS", "windows-1252"})
        EXPECT_FALSE(QStringDecoder(name).isValid()) << name;
    EXPECT_EQ(roster::decodeText("\xC1\xC2\xB0\xEA\xB6\xAF", TextEncoding::Big5), QStringLiteral("謝國雄"));
    EXPECT_EQ(roster::decodeText("\x8E\x52\x93\x63", TextEncoding::ShiftJis), QStringLiteral("山田"));
    EXPECT_EQ(roster::decodeText("M\xFCller", TextEncoding::Windows1252), QStringLiteral("Müller"));
    EXPECT_EQ(roster::decodeText("\xAA\xA1", TextEncoding::Gbk), QString(QChar(0xE000))) << "GBK's user-defined area";
    EXPECT_EQ(roster::decodeText("\xD5", TextEncoding::Gbk), std::nullopt) << "half a pair";
}

TEST_F(WindowsMainWindowTest, HotKeysStillCallAfterTheFrameChanges)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "甲\n乙\n");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kSystemMs));
    for (const QString &name : {QStringLiteral("甲"), QStringLiteral("乙")}) {
        const bool borderless = !w.windowFlags().testFlag(Qt::FramelessWindowHint);
        Drive::action(w, "borderless")->trigger();
        ASSERT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), borderless);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kSystemMs));
        press(0, kF4);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(w) == name; }, kSystemMs))
            << "borderless: " << borderless;
    }
}

// Whether the system stacks `upper` above `lower`.
bool stackedAbove(HWND upper, HWND lower)
{
    for (HWND above = GetWindow(lower, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == upper)
            return true;
    return false;
}

class WindowsFullScreenTest : public MainWindowTest
{
protected:
    void SetUp() override { recorded.services.fullScreenFront = platform::createFullScreenFront(); }
    void TearDown() override
    {
        slideShow.kill();
        slideShow.waitForFinished(kSystemMs);
    }

    // Another program's slides, full screen, on top and activated after the
    // program's window (tests/windows/full_screen_slides.cpp).
    HWND showSlides()
    {
        slideShow.start(QCoreApplication::applicationDirPath() + QStringLiteral("/full_screen_slides.exe"));
        HWND slides = nullptr;
        const bool activated = QTest::qWaitFor(
            [&] {
                slides = FindWindowW(L"RolvexTestSlides", nullptr);
                return slides && GetForegroundWindow() == slides;
            },
            kSystemMs);
        // Under Wine the window manager's answers to a new full-screen
        // window arrive after the activation and raise it once more: they
        // are let in before the test goes on.
        QTest::qWait(1000);
        return activated ? slides : nullptr;
    }

    QProcess slideShow;
};

// A slide show on Windows is a topmost window itself, activated after the
// program's own. The application window here is the recording stand-in, so
// that the full-screen service alone moves the window.
TEST_F(WindowsFullScreenTest, ACallPutsTheWindowAboveTopmostSlidesThatKeepTheFocus)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "甲\n乙\n");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kSystemMs));
    const HWND own = reinterpret_cast<HWND>(w.winId());
    const HWND slides = showSlides();
    ASSERT_TRUE(slides) << "the slides did not come up activated";
    ASSERT_TRUE(stackedAbove(slides, own));

    w.callName();
    EXPECT_EQ(Drive::nameText(w), "甲");
    EXPECT_TRUE(stackedAbove(own, slides));
    // What the system does with the focus after a change of stacking comes
    // as messages: they are handled before the focus is read.
    QTest::qWait(100);
    EXPECT_EQ(GetForegroundWindow(), slides);
    EXPECT_TRUE(stackedAbove(own, slides));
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
        [&] {
            return !recorded.messages->boxes.isEmpty() || (w.speaker().voices().latest() && !w.speaker().speaking());
        },
        kSystemMs));
    if (voices) {
        EXPECT_TRUE(recorded.messages->boxes.isEmpty());
        EXPECT_TRUE(w.options().speakNames);
    } else {
        EXPECT_EQ(recorded.messages->boxes.size(), 1);
        EXPECT_FALSE(w.options().speakNames);
        EXPECT_TRUE(dir.read("set.ini").contains("cantts=0"));
    }
}

} // namespace
