/*
 * Drives the settings dialog as a teacher would and checks what a confirmation did to set.ini, to
 * the options in force in the main window and to the dialog itself. The base fixture starts a main
 * window over a given set.ini with two voices installed and opens the dialog on it; confirm()
 * presses OK and gathers the outcome. Speech, hotkeys and messages are recorded, and time moves by
 * the manual clock. A refusal has to leave file, options and held hotkeys alone, so several tests
 * change a second, harmless option to see that it is held back too.
 */
#include "app/name_label.h"
#include "core/settings_keys.h"
#include "dialogs/font_dialog.h"
#include "dialogs/hotkey_edit.h"
#include "dialogs/options_dialog.h"
#include "rollcall/round_keeper.h"
#include "speech/speech_messages.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

const QString kPinyin = QStringLiteral("Chinese (Mandarin, latin as Pinyin)");
// Five names, so a round is five calls; tests that follow a whole round compare what was called
// with these.
const QByteArray kNames = "张三\r\n李四\r\n王五\r\n赵六\r\n钱七\r\n";
const QString kRangeMessage = QStringLiteral("自动最小化的秒数须是 0 到 86400 之间的整数。");

} // namespace

// Starts windows and dialogs for the tests below. The dialog works on parts of the main window, so
// it has to go before the window does.
class OptionsDialogTest : public MainWindowTest
{
protected:
    // The voices are installed before a window is started, so its first listing finds them. A test
    // that needs others installs them before open().
    void SetUp() override { recorded.speech.install({"English", kPinyin}); }

    // A main window over the given set.ini and a settings dialog on it, shown
    // so that "stays open" can be seen.
    OptionsDialog &open(const QByteArray &setIni = {})
    {
        // The earlier dialog goes first, since start() replaces the window it works on.
        dialog.reset();
        start(setIni, kNames);
        return reopen();
    }
    // Opens a new dialog over the window that is already running and leaves set.ini as it is. The
    // earlier dialog is destroyed here, so references to it or its widgets must not be used
    // afterwards.
    OptionsDialog &reopen()
    {
        dialog = std::make_unique<OptionsDialog>(window->optionsDialogContext());
        dialog->show();
        // The voice list fills once the voices are listed in the background.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->speaker().voices().isListing(); }, 10000));
        // One more turn of the event loop, for what the end of the listing has queued for the
        // dialog.
        QCoreApplication::processEvents();
        return *dialog;
    }

    // Members of a derived class are destroyed before those of its base, so at the end of a test
    // the dialog goes before the window.
    std::unique_ptr<OptionsDialog> dialog;
};

TEST_F(OptionsDialogTest, ControlsAndTexts)
{
    OptionsDialog &d = open();
    EXPECT_EQ(d.windowTitle(), "其它设置");
    EXPECT_GE(d.width(), 403);
    EXPECT_GE(d.height(), 362);
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_NE(d.minimumSize(), d.maximumSize()); // resizable

    EXPECT_EQ(findWidget<QCheckBox>(d, "speakNames").text(), "启用语音点名");
    EXPECT_EQ(findWidget<QLabel>(d, "voiceLabel").text(), "语音库：");
    EXPECT_FALSE(findWidget<QComboBox>(d, "voice").isEditable());
    EXPECT_EQ(findWidget<QCheckBox>(d, "flash").text(), "启用名单闪动过渡效果");
    EXPECT_EQ(findWidget<QCheckBox>(d, "minimizeAfterCall").text(), "显示名单几秒后最小化窗口");
    EXPECT_EQ(findWidget<QLabel>(d, "secondsLabel").text(), "秒");
    EXPECT_EQ(findWidget<QCheckBox>(d, "minimizeAfterStart").text(), "软件打开5秒后最小化");
    EXPECT_EQ(findWidget<QCheckBox>(d, "listOrder").text(), "顺序点名");
    EXPECT_EQ(findWidget<QCheckBox>(d, "keepRound").text(), "下次打开时接着本轮点名");
    EXPECT_EQ(findWidget<QCheckBox>(d, "recordHistory").text(), "记录点名历史");
    EXPECT_EQ(findWidget<QLabel>(d, "callHotKeyLabel").text(), "随机点名全局热键");
    EXPECT_EQ(findWidget<QLabel>(d, "countdownHotKeyLabel").text(), "倒计时全局热键");
    EXPECT_EQ(findWidget<QLabel>(d, "showHideHotKeyLabel").text(), "显示或隐藏窗体全局热键");
    EXPECT_EQ(findWidget<QLabel>(d, "pickHotKeyLabel").text(), "抽取多人全局热键");
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "pickHotKey").text(), "无") << "off until set";
    EXPECT_EQ(findWidget<QLabel>(d, "undoHotKeyLabel").text(), "撤销点名全局热键");
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "undoHotKey").text(), "无") << "off until set";
    EXPECT_EQ(findWidget<QCheckBox>(d, "nameGrowsWithWindow").text(), "名字随窗口放大");
    EXPECT_TRUE(findWidget<QCheckBox>(d, "nameGrowsWithWindow").isChecked()) << "on until turned off";
    EXPECT_EQ(findWidget<QLabel>(d, "backColorLabel").text(), "窗口背景颜色（透明时无效）：");
    EXPECT_EQ(findWidget<QLabel>(d, "backColorHint").text(), "(点击颜色块选择)");
    EXPECT_EQ(findWidget<QPushButton>(d, "font").text(), "字体设置...");
    EXPECT_EQ(findWidget<QPushButton>(d, "ok").text(), "确定");

    // Each text is read on one line with the control it names, before it
    // ("秒" and the colour hint after theirs).
    const std::pair<QWidget *, QWidget *> beforeAndAfter[] = {
        {&findWidget<QLabel>(d, "voiceLabel"), &findWidget<QComboBox>(d, "voice")},
        {&findWidget<QCheckBox>(d, "minimizeAfterCall"), &findWidget<QLineEdit>(d, "minimizeSeconds")},
        {&findWidget<QLineEdit>(d, "minimizeSeconds"), &findWidget<QLabel>(d, "secondsLabel")},
        {&findWidget<QLabel>(d, "callHotKeyLabel"), &findWidget<HotKeyEdit>(d, "callHotKey")},
        {&findWidget<QLabel>(d, "countdownHotKeyLabel"), &findWidget<HotKeyEdit>(d, "countdownHotKey")},
        {&findWidget<QLabel>(d, "showHideHotKeyLabel"), &findWidget<HotKeyEdit>(d, "showHideHotKey")},
        {&findWidget<QLabel>(d, "pickHotKeyLabel"), &findWidget<HotKeyEdit>(d, "pickHotKey")},
        {&findWidget<QLabel>(d, "undoHotKeyLabel"), &findWidget<HotKeyEdit>(d, "undoHotKey")},
        {&findWidget<HotKeyEdit>(d, "undoHotKey"), &findWidget<QToolButton>(d, "undoHotKeyClear")},
        {&findWidget<QLabel>(d, "backColorLabel"), &findWidget<ColorSwatch>(d, "backColor")},
        {&findWidget<ColorSwatch>(d, "backColor"), &findWidget<QLabel>(d, "backColorHint")},
    };
    for (const auto &[before, after] : beforeAndAfter) {
        // Both rectangles are put in the dialog's coordinates, as the widgets may have different
        // parents. "On one line" means that the vertical middle of the second lies within the
        // height of the first; their tops need not agree, since labels and fields differ in
        // height.
        const QRect first(before->mapTo(&d, QPoint(0, 0)), before->size());
        const QRect second(after->mapTo(&d, QPoint(0, 0)), after->size());
        SCOPED_TRACE(before->metaObject()->className() + std::string(" then ") + after->metaObject()->className());
        EXPECT_LT(first.right(), second.left());
        EXPECT_TRUE(first.top() <= second.center().y() && second.center().y() <= first.bottom()) << "one line";
    }
    EXPECT_GT(findWidget<QPushButton>(d, "ok").y(), findWidget<QGroupBox>(d, "options").geometry().bottom())
        << "confirmed below the options";
}

TEST_F(OptionsDialogTest, NothingClipsAtNormalAndDoubleSize)
{
    // The font belongs to the whole application, so it is kept and put back at the end, or later
    // tests would run at double size.
    const QFont normal = QApplication::font();
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        QFont scaled = normal;
        scaled.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(scaled);
        // Opened anew for each size, so the layout is worked out under the font just set.
        OptionsDialog &d = open();
        QApplication::processEvents();
        for (QWidget *child : d.findChildren<QWidget *>()) {
            // Hidden widgets, such as a note not needed now, are given no place by the layout and
            // have no size worth checking.
            if (child->isVisible()) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width()) << child->metaObject()->className();
                EXPECT_GE(child->height(), child->minimumSizeHint().height()) << child->metaObject()->className();
                // With its bottom right corner inside the dialog, a widget does not run past the
                // right or the lower edge.
                EXPECT_TRUE(d.rect().contains(child->mapTo(&d, child->rect().bottomRight())));
            }
        }
    }
    QApplication::setFont(normal);
}

TEST_F(OptionsDialogTest, FilledFromTheSettingsFile)
{
    // The modifiers are added up from 1 for Alt, 2 for Ctrl and 4 for Shift: 2 with 0x73 is Ctrl +
    // F4, and 5 with 65 is Alt + Shift + A. The unnumbered keys belong to the call, number 3 to
    // the countdown. Number 2, show or hide, is left out and shows its default F3. The voice is
    // found although its case differs.
    OptionsDialog &d = open("[set]\r\nttsname=ENGLISH\r\ncantts=1\r\ncanautomin=1\r\nsoftautomin=0\r\ncanrun=1\r\n"
                            "shunxu=1\r\nmintime= abc \r\nHotKey_Key=0x73\r\nHotKey_Shift=2\r\nHotKey_Key3=65\r\n"
                            "HotKey_Shift3=5\r\nbackcolor=clWhite\r\n");
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").count(), 2);
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").currentText(), "English");
    EXPECT_TRUE(findWidget<QCheckBox>(d, "speakNames").isChecked() &&
                findWidget<QCheckBox>(d, "minimizeAfterCall").isChecked() &&
                findWidget<QCheckBox>(d, "flash").isChecked() && findWidget<QCheckBox>(d, "listOrder").isChecked());
    EXPECT_FALSE(findWidget<QCheckBox>(d, "minimizeAfterStart").isChecked());
    EXPECT_EQ(findWidget<QLineEdit>(d, "minimizeSeconds").text(),
              "abc"); // shown as stored (blanks around a value are dropped on reading)
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "callHotKey").text(), "Ctrl + F4");
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "showHideHotKey").text(), "F3");
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "countdownHotKey").text(), "Alt + Shift + A");
    EXPECT_EQ(findWidget<ColorSwatch>(d, "backColor").color(), colors::clWhite);
    // Filling the voice box must not try the voice out, as a pick by the user does.
    EXPECT_TRUE(recorded.speech.spoken().isEmpty());

    // The file, not the run-time copy: a window started over other settings
    // shows the file as it is now.
    const QByteArray filled = dir.read("set.ini");
    dialog.reset();
    window.reset();
    start("[set]\r\ncanrun=0\r\nHotKey_Key=0x70\r\nHotKey_Shift=0\r\n", kNames);
    // These two make sure that the window's own copy differs from the file written next; otherwise
    // the checks at the end could not tell which of the two the dialog reads.
    ASSERT_FALSE(window->options().flashBeforeCall);
    ASSERT_EQ(window->hotKeys().combinations()[0], (KeyCombination{0x70, 0}));
    dir.write("set.ini", filled);
    OptionsDialog &again = reopen();
    EXPECT_TRUE(findWidget<QCheckBox>(again, "flash").isChecked());
    EXPECT_EQ(findWidget<HotKeyEdit>(again, "callHotKey").text(), "Ctrl + F4");
}

TEST_F(OptionsDialogTest, AStoredVoiceNotInstalledSelectsNothing)
{
    OptionsDialog &d = open("[set]\r\nttsname=Microsoft Simplified Chinese\r\n");
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").count(), 2);
    // Index -1 leaves the box blank, so no installed voice looks as if it had been chosen.
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").currentIndex(), -1);
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").currentText(), "");
    // Without mintime in the file the field shows the default of 5 seconds.
    EXPECT_EQ(findWidget<QLineEdit>(d, "minimizeSeconds").text(), "5");
}

TEST_F(OptionsDialogTest, PickingAVoicePreviewsIt)
{
    OptionsDialog &d = open();
    // The spy is set up before the pick, so a preview that ends quickly is not missed.
    QSignalSpy idle(&window->optionsDialogContext().speaker.previewVoice(), &speech::Voice::idle);
    QComboBox &voice = findWidget<QComboBox>(d, "voice");
    voice.setCurrentIndex(1);
    // Qt sends activated for a user's pick and not for setCurrentIndex, so the signal is sent by
    // hand to stand for the pick.
    emit voice.activated(1);
    ASSERT_TRUE(idle.wait(5000));
    // Spoken texts are recorded as voice, a bar and the text, so this checks which voice was used
    // as well as what it read.
    EXPECT_EQ(recorded.speech.spoken(), QStringList{kPinyin + "|语音库"});
}

TEST_F(OptionsDialogTest, DelayFieldTakesDigitsOnly)
{
    OptionsDialog &d = open();
    QLineEdit &seconds = findWidget<QLineEdit>(d, "minimizeSeconds");
    seconds.clear();
    // The letter, the minus sign, the blank and the dot are dropped one by one, and the digits
    // between them stay.
    QTest::keyClicks(&seconds, "1x-2 .3");
    EXPECT_EQ(seconds.text(), "123");
    QTest::keyClick(&seconds, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seconds.text(), "123");
}

TEST_F(OptionsDialogTest, SwatchTakesTheChosenColour)
{
    OptionsDialog &d = open();
    QColor offered;
    // chooseColor is the dialog's hook for asking for a colour. Replacing it keeps a modal colour
    // dialog from opening and shows which colour was offered first.
    d.chooseColor = [&offered](const QColor &initial, QWidget *) {
        offered = initial;
        return QColor(0x12, 0x34, 0x56);
    };
    ColorSwatch &swatch = findWidget<ColorSwatch>(d, "backColor");
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(offered, QColor(0, 0, 0));
    // The swatch keeps red in the lowest byte and blue in the third: red 0x12, green 0x34 and blue
    // 0x56 become 0x00563412.
    EXPECT_EQ(swatch.color(), 0x00563412u);
    // An empty optional stands for a cancelled choice, which has to leave the colour alone.
    d.chooseColor = [](const QColor &, QWidget *) { return std::optional<QColor>(); }; // cancelled
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.color(), 0x00563412u);
}

// From the keyboard: the swatch takes the focus with Tab, and Space or
// Enter opens the colour dialog (Enter does not confirm 其它设置).
TEST_F(OptionsDialogTest, SwatchOpensFromTheKeyboard)
{
    OptionsDialog &d = open();
    int asked = 0;
    d.chooseColor = [&asked](const QColor &, QWidget *) {
        ++asked;
        return QColor(0xFF, 0, 0);
    };
    ColorSwatch &swatch = findWidget<ColorSwatch>(d, "backColor");
    EXPECT_EQ(swatch.focusPolicy(), Qt::StrongFocus);
    // Qt has separate codes for the main Return key and the Enter key of the number pad, so both
    // are tried.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&swatch, key);
    EXPECT_EQ(asked, 3);
    // Pure red, with its 0xFF in the lowest byte.
    EXPECT_EQ(swatch.color(), 0x000000FFu);
    EXPECT_TRUE(d.isVisible());
}

// What a confirmation did: the file, the run-time state and the dialog.
struct Confirmed
{
    QByteArray file;
    // The messages shown since OK was pressed.
    QStringList plain;
    // Still visible after OK: the confirmation was refused or is waiting for the voices.
    bool open;
};

// Adds the press of OK to the fixture, for tests of what a confirmation stores and puts in force.
class ConfirmTest : public OptionsDialogTest
{
protected:
    // Presses OK once and reads the outcome straight after the click. The file is copied as it is
    // at that moment, so later changes do not alter the result.
    Confirmed confirm(OptionsDialog &d)
    {
        // Earlier messages are dropped, so the result holds those of this press and a test can
        // confirm several times.
        recorded.messages->plain.clear();
        findWidget<QPushButton>(d, "ok").click();
        return {dir.read("set.ini"), recorded.messages->plain, d.isVisible()};
    }
};

// A key that can no longer be typed (a cleared F4) comes back with the
// defaults; a combination programs use is refused where the teacher sees it.
TEST_F(ConfirmTest, HotKeysRefusedAndBackToTheDefaults)
{
    // The call hotkey is off (key 0), show or hide is Ctrl + Alt + A (65 with 3) and the pick is
    // Ctrl + B (66 with 2), so going back to the defaults has something to change in all three.
    OptionsDialog &d = open("[set]\r\nHotKey_Key=0\r\nHotKey_Key2=65\r\nHotKey_Shift2=3\r\nHotKey_Key4=66\r\n"
                            "HotKey_Shift4=2\r\n");
    HotKeyEdit &pick = findWidget<HotKeyEdit>(d, "pickHotKey");
    const QLabel &note = findWidget<QLabel>(d, "hotKeyNote");
    EXPECT_FALSE(note.isVisible());
    // Ctrl + C is refused as it is typed, before any confirmation: the field goes on showing Ctrl
    // + B and the note says why.
    QTest::keyClick(&pick, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(pick.text(), "Ctrl + B") << "kept";
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), "Ctrl + C 是各程序常用的组合键（复制），不能设为全局热键。");
    QTest::keyClick(&pick, Qt::Key_F9);
    EXPECT_EQ(pick.text(), "F9");
    EXPECT_FALSE(note.isVisible()) << "a key taken clears the note";

    findWidget<QPushButton>(d, "defaultHotKeys").click();
    // The fields and the defaults run in parallel, in the order of the hotkeys' numbers in
    // set.ini: call, show or hide, countdown, pick, undo.
    const char *const fields[] = {"callHotKey", "showHideHotKey", "countdownHotKey", "pickHotKey", "undoHotKey"};
    const char *const defaults[] = {"F4", "F3", "F6", "无", "无"};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(findWidget<HotKeyEdit>(d, fields[i]).text(), defaults[i]) << fields[i];
    const Confirmed done = confirm(d);
    EXPECT_FALSE(done.open);
    const SettingsFile file = openSettings(dir.path());
    // The same defaults as key codes: 115 is F4, 114 F3 and 117 F6, and {0, 0} is a hotkey that is
    // off. The file and the combinations in force are both compared with this.
    const HotKeyCombinations expected{KeyCombination{115, 0}, {114, 0}, {117, 0}, {0, 0}, {0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(file.readInt(key::kHotKeys[i].key), expected[i].key) << done.file.toStdString();
        EXPECT_EQ(file.readInt(key::kHotKeys[i].shift), expected[i].modifiers);
    }
    EXPECT_EQ(window->hotKeys().combinations(), expected);
}

TEST_F(ConfirmTest, WritesEveryKeyInOrderAndPutsItInForce)
{
    OptionsDialog &d = open("[set]\r\nttsname=english\r\n");
    findWidget<QCheckBox>(d, "speakNames").setChecked(true);
    findWidget<QComboBox>(d, "voice").setCurrentIndex(1);
    findWidget<QCheckBox>(d, "minimizeAfterCall").setChecked(true);
    findWidget<QCheckBox>(d, "minimizeAfterStart").setChecked(true);
    findWidget<QCheckBox>(d, "flash").setChecked(true);
    // Blanks around the number are accepted and not stored: the file below has mintime=7.
    findWidget<QLineEdit>(d, "minimizeSeconds").setText(" 7 ");
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "showHideHotKey"), Qt::Key_F7, Qt::ControlModifier);

    const Confirmed done = confirm(d);
    EXPECT_FALSE(done.open);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(done.plain.isEmpty());
    // The whole file is compared. ttsname keeps its line and the missing keys follow it in a fixed
    // order, unchanged ones such as shunxu among them. The pick and undo hotkeys, the colour, the
    // kept round and the history were left alone and add no line.
    EXPECT_EQ(done.file, "[set]\r\nttsname=" + kPinyin.toUtf8() +
                             "\r\ncantts=1\r\nmintime=7\r\ncanautomin=1\r\nsoftautomin=1\r\ncanrun=1\r\nshunxu=0\r\n"
                             "HotKey_Key=115\r\nHotKey_Shift=0\r\nHotKey_Key2=118\r\nHotKey_Shift2=2\r\n"
                             "HotKey_Key3=117\r\nHotKey_Shift3=0\r\n");
    const Options &s = window->options();
    EXPECT_TRUE(s.speakNames && s.minimizeAfterCall && s.flashBeforeCall);
    EXPECT_FALSE(s.listOrder);
    EXPECT_FALSE(s.minimizeAfterStart); // matters at the next start only
    EXPECT_EQ(s.voiceName, kPinyin);
    // Ctrl + F7: key 118 with modifier 2, at index 1 for the second hotkey.
    EXPECT_EQ(window->hotKeys().combinations()[1], (KeyCombination{118, 2}));
    EXPECT_EQ(window->autoMinimize().delayMs(), 7000);
    // The next name (after its flash) minimises after the new delay.
    window->callName();
    // The delay counts from the end of the flash, so the flash is run out first.
    for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
        flashTick();
    // One millisecond short of the 7 seconds typed above; the next one has to minimise the window.
    clock.advance(6999);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    clock.advance(1);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
}

// Ticked, the round being called is saved at once and the key is stored;
// unticked, the saved round goes and the key says so.
TEST_F(ConfirmTest, KeepingTheRoundSavesItAndUntickingForgetsIt)
{
    OptionsDialog &d = open("[set]\r\n");
    EXPECT_FALSE(findWidget<QCheckBox>(d, "keepRound").isChecked());
    // Two names are called while the option is still off, so the count of 2 below has to come from
    // the confirmation and not from a later call.
    window->callName();
    window->callName();
    findWidget<QCheckBox>(d, "keepRound").setChecked(true);
    EXPECT_FALSE(confirm(d).open);
    EXPECT_TRUE(window->options().keepRound);
    EXPECT_TRUE(dir.read("set.ini").contains("\r\nkeepround=1\r\n"));
    // Read back through a keeper of its own from the two files, independent of what the running
    // window remembers.
    const std::optional<rollcall::SavedRound> saved =
        rollcall::RoundKeeper(dir.file("round.txt"), dir.file("round-position.txt")).read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->called, 2);

    OptionsDialog &again = reopen();
    EXPECT_TRUE(findWidget<QCheckBox>(again, "keepRound").isChecked());
    findWidget<QCheckBox>(again, "keepRound").setChecked(false);
    EXPECT_FALSE(confirm(again).open);
    EXPECT_TRUE(dir.read("set.ini").contains("\r\nkeepround=0\r\n"));
    // A kept round is two files, the names and the position, and both have to go.
    EXPECT_FALSE(QFile::exists(dir.file("round.txt")) || QFile::exists(dir.file("round-position.txt")));
}

TEST_F(ConfirmTest, SpeechTickedWithoutAVoice)
{
    // Two ways to be without a voice: the first file names none, the second names one that is not
    // installed.
    for (const QByteArray &setIni : {QByteArray("[set]\r\ncanrun=1\r\n"), QByteArray("[set]\r\nttsname=gone\r\n")}) {
        OptionsDialog &d = open(setIni);
        findWidget<QCheckBox>(d, "speakNames").setChecked(true);
        // List order is changed as well, to show that the refusal also holds back options that are
        // fine in themselves.
        findWidget<QCheckBox>(d, "listOrder").setChecked(true);
        const Confirmed done = confirm(d);
        EXPECT_EQ(done.plain, QStringList{speech::missingVoiceMessage()});
        // The refusal takes the tick away again while the dialog stays open.
        EXPECT_FALSE(findWidget<QCheckBox>(d, "speakNames").isChecked());
        EXPECT_TRUE(done.open);
        EXPECT_EQ(done.file, setIni); // nothing saved
        EXPECT_FALSE(window->options().listOrder);
    }
}

TEST_F(ConfirmTest, UntickingTurnsSpeechOffAlsoWithoutASelectedVoice)
{
    // Speech is on in the file although its voice is gone. Turning speech off must not be refused
    // for the missing voice.
    OptionsDialog &d = open("[set]\r\ncantts=1\r\nttsname=gone\r\n");
    ASSERT_EQ(findWidget<QComboBox>(d, "voice").currentText(), "");
    findWidget<QCheckBox>(d, "speakNames").setChecked(false);
    const Confirmed done = confirm(d);
    EXPECT_FALSE(done.open);
    // cantts and ttsname keep their lines and their order, with the stored voice name untouched;
    // the missing keys start after them with mintime.
    EXPECT_TRUE(done.file.startsWith("[set]\r\ncantts=0\r\nttsname=gone\r\nmintime=5\r\n"));
    EXPECT_FALSE(window->options().speakNames);
    EXPECT_EQ(window->options().voiceName, "gone");
}

// Until the run's first listing has ended, the box shows the stored name
// whether or not it is installed; confirming waits for the listing and
// decides on it.
struct ConfirmListingCase
{
    const char *name;
    // What the speech service can do; it decides whether another voice may stand in for a missing
    // one.
    platform::SpeechCapabilities service;
    QStringList installed;
    // The languages of the installed voices, in the same order. With none given, no voice can be
    // chosen by language.
    QStringList languages;
    QString saved; // the voice in force and in set.ini; empty: the missing-voice message, and nothing saved
};

// gtest finds this overload by the type of its argument and prints the case with it, in place of
// the raw bytes of the struct.
void PrintTo(const ConfirmListingCase &c, std::ostream *os)
{
    *os << c.name;
}

// Runs the confirmation while the voices are still being listed, once for each service and set of
// voices.
class ConfirmBeforeListed : public ConfirmTest, public ::testing::WithParamInterface<ConfirmListingCase>
{
};

TEST_P(ConfirmBeforeListed, WaitsForTheVoicesAndDecidesOnThem)
{
    const QByteArray setIni = "[set]\r\nttsname=gone\r\n";
    recorded.speech.setCapabilities(GetParam().service);
    recorded.speech.install(GetParam().installed, GetParam().languages);
    // Held before the window starts, or the first listing could end before OK is pressed and there
    // would be nothing to wait for.
    recorded.speech.holdListings(true);
    start(setIni, kNames);
    // Built by hand, because reopen() waits for the listing to end and that is being held back
    // here.
    dialog = std::make_unique<OptionsDialog>(window->optionsDialogContext());
    OptionsDialog &d = *dialog;
    d.show();
    ASSERT_EQ(findWidget<QComboBox>(d, "voice").currentText(), "gone")
        << "the stored name, before the voices are listed";
    findWidget<QCheckBox>(d, "speakNames").setChecked(true);

    // The first press neither saves nor complains: the dialog stays, no message comes and the file
    // is as it was. The decision is put off, not made.
    const Confirmed waiting = confirm(d);
    EXPECT_TRUE(waiting.open);
    EXPECT_TRUE(waiting.plain.isEmpty());
    EXPECT_EQ(waiting.file, setIni);
    QPushButton &ok = findWidget<QPushButton>(d, "ok");
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(ok.text(), "正在读取语音库…");
    QTest::mouseClick(&ok, Qt::LeftButton); // a second confirmation meanwhile adds nothing
    EXPECT_EQ(dir.read("set.ini"), setIni);

    recorded.speech.holdListings(false);
    // The button is enabled again whichever way the decision falls, so it marks the end of the
    // wait for accepted and refused cases alike.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok.isEnabled(); }, 10000));
    EXPECT_EQ(ok.text(), "确定");
    if (!GetParam().saved.isEmpty()) {
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(recorded.messages->plain.isEmpty());
        EXPECT_TRUE(window->options().speakNames);
        EXPECT_EQ(window->options().voiceName, GetParam().saved);
        EXPECT_TRUE(
            dir.read("set.ini").startsWith("[set]\r\nttsname=" + GetParam().saved.toUtf8() + "\r\ncantts=1\r\n"));
    } else {
        // A refusal after the wait looks like one straight after the click: the message, the tick
        // taken away and nothing saved.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(recorded.messages->plain, QStringList{speech::missingVoiceMessage()});
        EXPECT_FALSE(findWidget<QCheckBox>(d, "speakNames").isChecked());
        EXPECT_EQ(dir.read("set.ini"), setIni);
        EXPECT_FALSE(window->options().speakNames);
    }
}

// The two ChineseVoiceThere rows install the same voices with the same languages and differ in the
// service alone, so they show that standing in depends on what the service can do. In the rows
// named Installed the stored voice is found and no substitute is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmBeforeListed,
    ::testing::Values(ConfirmListingCase{"NotInstalled", kSpeechDispatcherCapabilities, {"English"}, {}, ""},
                      ConfirmListingCase{"Installed", kSpeechDispatcherCapabilities, {"English", "gone"}, {}, "gone"},
                      // With speech-dispatcher a voice of each name's letters
                      // stands in, and the stored name stays.
                      ConfirmListingCase{"NotInstalledChineseVoiceThere",
                                         kSpeechDispatcherCapabilities,
                                         {"English", kPinyin},
                                         {"en", "cmn-LATN-PINYIN"},
                                         "gone"},
                      ConfirmListingCase{
                          "NotInstalledEnglishVoiceThere", kSpeechDispatcherCapabilities, {"English"}, {"en"}, "gone"},
                      ConfirmListingCase{"SapiNotInstalled", kSapiCapabilities, {"English"}, {"en"}, ""},
                      ConfirmListingCase{"SapiInstalled", kSapiCapabilities, {"English", "gone"}, {}, "gone"},
                      ConfirmListingCase{"SapiNotInstalledChineseVoiceThere",
                                         kSapiCapabilities,
                                         {"English", kPinyin},
                                         {"en", "cmn-LATN-PINYIN"},
                                         ""}),
    [](const auto &info) { return std::string(info.param.name); });

// With speech-dispatcher the automatic entry is selected where set.ini
// names no voice, or one that is not installed; the note says which voices
// read which names, and that the stored one is not installed.
struct DialogStandInCase
{
    const char *name;
    QByteArray setIni;
    QString notInstalled; // the stored voice the note names; empty: none
};

void PrintTo(const DialogStandInCase &c, std::ostream *os)
{
    *os << c.name;
}

// Opens the dialog with voices for which the automatic entry is offered and selected.
class DialogStandIn : public OptionsDialogTest, public ::testing::WithParamInterface<DialogStandInCase>
{
};

TEST_P(DialogStandIn, SelectsTheAutomaticEntry)
{
    // Both lines have to come before open(), since the automatic entry depends on the service and
    // on the languages listed.
    recorded.speech.setCapabilities(kSpeechDispatcherCapabilities);
    recorded.speech.install({"English", "Chinese (Mandarin, latin as English)", kPinyin},
                            {"en", "cmn", "cmn-latn-pinyin"});
    // Two voices can read Mandarin, "cmn" and "cmn-latn-pinyin". The one listed first is expected
    // in the note, and the English voice for other names.
    const QString note = speech::automaticVoiceNote(GetParam().notInstalled, "Chinese (Mandarin, latin as English)",
                                                    "English"); // the first Mandarin one
    OptionsDialog &d = open(GetParam().setIni);
    EXPECT_EQ(findWidget<QComboBox>(d, "voice").currentText(), "自动（按名字的文字选择）");
    const QLabel &shown = findWidget<QLabel>(d, "standInNote");
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.text(), note);
    // Selecting the automatic entry by itself must not read the sample aloud.
    EXPECT_TRUE(recorded.speech.spoken().isEmpty());

    // Opened again: the earlier listing at once, then the fresh one.
    OptionsDialog &again = reopen();
    QComboBox &voice = findWidget<QComboBox>(again, "voice");
    const QLabel &noteAgain = findWidget<QLabel>(again, "standInNote");
    // The automatic entry comes first in the box, before the installed voices.
    EXPECT_EQ(voice.currentIndex(), 0);
    EXPECT_EQ(noteAgain.text(), note);
    // A voice the user picks reads every name; the automatic entry picked
    // again tries out the voice that would read the sample.
    voice.setCurrentIndex(2);
    emit voice.activated(2);
    EXPECT_FALSE(noteAgain.isVisible());
    voice.setCurrentIndex(0);
    emit voice.activated(0);
    EXPECT_TRUE(noteAgain.isVisible());
    // A preview runs in the background, so what was spoken is looked at once the preview voice is
    // idle.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !window->optionsDialogContext().speaker.previewVoice().busy(); }, 5000));
    ASSERT_FALSE(recorded.speech.spoken().isEmpty());
    // The last text spoken counts. The sample is Chinese, so the automatic entry has to give it to
    // the first Mandarin voice.
    EXPECT_EQ(recorded.speech.spoken().back(), "Chinese (Mandarin, latin as English)|语音库");
}

// The default is taken from the key itself, so the expected note follows the platform the test
// runs on.
INSTANTIATE_TEST_SUITE_P(Cases, DialogStandIn,
                         // With no voice stored, the system's default voice name (none on Linux)
                         // is the one looked for.
                         ::testing::Values(DialogStandInCase{"NoneStored", "[set]\r\ncantts=1\r\n",
                                                             QString::fromUtf8(key::ttsname.defaultValue)},
                                           DialogStandInCase{"StoredNotInstalled",
                                                             "[set]\r\nttsname=Microsoft Simplified Chinese\r\n",
                                                             "Microsoft Simplified Chinese"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Confirming stores no voice the teacher did not pick: the automatic entry
// the dialog selects itself leaves set.ini as it was; a voice picked is
// stored, and the automatic entry picked replaces a stored voice.
struct VoiceStoreCase
{
    const char *name;
    QByteArray setIni; // after "[set]\r\n"
    QString picked; // the entry the teacher picks; empty: none
    QByteArray ttsnameLine; // in set.ini afterwards; empty: none
    // The voice name the options hold once the dialog is confirmed.
    QString inForce;
};

void PrintTo(const VoiceStoreCase &c, std::ostream *os)
{
    *os << c.name;
}

// Confirms with speech on under speech-dispatcher, with or without a pick by the teacher.
class ConfirmVoice : public ConfirmTest, public ::testing::WithParamInterface<VoiceStoreCase>
{
};

TEST_P(ConfirmVoice, StoresOnlyWhatTheTeacherPicked)
{
    const VoiceStoreCase &c = GetParam();
    recorded.speech.setCapabilities(kSpeechDispatcherCapabilities);
    // As espeak-ng lists its voices: the Caribbean English one first.
    recorded.speech.install({"English (Caribbean)", "English (America)", kPinyin},
                            {"en-029", "en-US", "cmn-LATN-PINYIN"});
    OptionsDialog &d = open("[set]\r\ncantts=1\r\n" + c.setIni);
    QComboBox &voice = findWidget<QComboBox>(d, "voice");
    // The automatic entry and the three installed voices.
    ASSERT_EQ(voice.count(), 4);
    if (!c.picked.isEmpty()) {
        // findText gives -1 for a text it does not find. The check below stops the test there,
        // since index -1 would clear the selection and pass for another case.
        const int index = voice.findText(c.picked);
        ASSERT_GE(index, 0) << c.picked.toStdString();
        voice.setCurrentIndex(index);
        // Sent by hand, as setCurrentIndex alone does not count as a pick by the user.
        emit voice.activated(index);
    }
    const Confirmed done = confirm(d);
    EXPECT_FALSE(done.open);
    EXPECT_TRUE(done.plain.isEmpty());
    // Cuts the one line out of the file, from ttsname= up to its line end: with "ttsname=gone"
    // stored, that text without the line end. A position below 0 means that the key is not in the
    // file, which is different from a key without a value.
    const qsizetype at = done.file.indexOf("ttsname=");
    EXPECT_EQ(at < 0 ? QByteArray() : done.file.mid(at, done.file.indexOf("\r\n", at) - at), c.ttsnameLine)
        << done.file.toStdString();
    EXPECT_EQ(window->options().voiceName, c.inForce);
    EXPECT_TRUE(window->options().speakNames);
}

// Picking the automatic entry over a stored voice leaves the key without a value instead of
// removing it. A stored name that matches an installed voice apart from its case keeps the
// spelling it has in the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmVoice,
    // With none stored, the system's default voice name is in force (none on
    // Linux; on Windows the one the key's default names).
    ::testing::Values(VoiceStoreCase{"NoneStored", "", "", "", QString::fromUtf8(key::ttsname.defaultValue)},
                      VoiceStoreCase{"NoneStoredUnderEnglish", "language=en\r\n", "", "",
                                     QString::fromUtf8(key::ttsname.defaultValue)},
                      VoiceStoreCase{"StoredNotInstalled", "ttsname=Microsoft Simplified Chinese\r\n", "",
                                     "ttsname=Microsoft Simplified Chinese", "Microsoft Simplified Chinese"},
                      VoiceStoreCase{"StoredInstalled", "ttsname=english (america)\r\n", "",
                                     "ttsname=english (america)", "english (america)"},
                      VoiceStoreCase{"VoicePicked", "", "English (Caribbean)", "ttsname=English (Caribbean)",
                                     "English (Caribbean)"},
                      VoiceStoreCase{"AutomaticPickedOverAStoredVoice", "ttsname=English (America)\r\n",
                                     "自动（按名字的文字选择）", "ttsname=", ""},
                      VoiceStoreCase{"AutomaticPickedOverOneNotInstalled", "ttsname=gone\r\n",
                                     "自动（按名字的文字选择）", "ttsname=", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Tries the limits of the delay and texts that are no number. A refused text must hold back the
// whole confirmation.
TEST_F(ConfirmTest, DelayRange)
{
    struct Case
    {
        const char *text;
        int minimizeMs; // -1: refused
    };
    // 86400 is the largest delay taken and gives 86400000 ms, which fits an int; 86401 is one too
    // many. The last text is larger than a 32-bit number can hold and has to be refused, not cut
    // down. 0 passes here because the automatic minimise is not ticked.
    for (const Case &c : {Case{"0", 0}, Case{"86400", 86400000}, Case{" 12 ", 12000}, Case{"86401", -1}, Case{"", -1},
                          Case{"-1", -1}, Case{"abc", -1}, Case{"99999999999", -1}}) {
        SCOPED_TRACE(c.text);
        OptionsDialog &d = open("[set]\r\nmintime=3\r\n");
        // setText puts in what cannot be typed into the field, such as letters and a minus sign,
        // so the check at OK is reached.
        findWidget<QLineEdit>(d, "minimizeSeconds").setText(c.text);
        // A change that is fine in itself; it may come into force with an accepted delay and not
        // with a refused one.
        findWidget<QCheckBox>(d, "flash").setChecked(true);
        const Confirmed done = confirm(d);
        if (c.minimizeMs < 0) {
            EXPECT_EQ(done.plain, QStringList{kRangeMessage});
            EXPECT_TRUE(done.open);
            EXPECT_EQ(done.file, "[set]\r\nmintime=3\r\n");
            // The old 3 seconds stay in force.
            EXPECT_EQ(window->autoMinimize().delayMs(), 3000);
            EXPECT_FALSE(window->options().flashBeforeCall);
        } else {
            EXPECT_TRUE(done.plain.isEmpty());
            EXPECT_FALSE(done.open);
            EXPECT_EQ(window->autoMinimize().delayMs(), c.minimizeMs);
            // The file gets the text without the blanks around it: " 12 " is stored as 12.
            EXPECT_EQ(openSettings(dir.path()).readText(key::mintimeText), QString::fromUtf8(c.text).trimmed());
        }
    }
}

TEST_F(ConfirmTest, BackgroundColourOnlyWhenNotTransparent)
{
    for (const bool transparent : {false, true}) {
        OptionsDialog &d = open(transparent ? "[set]\r\nFormTransparent=1\r\n" : "");
        // Taken before the confirmation, to show that a transparent window's own palette does not
        // change.
        const QColor windowBefore = window->palette().color(QPalette::Window);
        findWidget<ColorSwatch>(d, "backColor").setColor(colors::clWhite);
        EXPECT_FALSE(confirm(d).open);
        if (transparent) {
            // The confirmation goes through, but a transparent window does not take on the white:
            // the name's background stays black.
            EXPECT_EQ(window->nameBackColor(), colors::clBlack);
            EXPECT_EQ(window->palette().color(QPalette::Window), windowBefore);
        } else {
            EXPECT_EQ(window->nameBackColor(), colors::clWhite);
            // An opaque window gets the colour in two places, behind the name and in the window
            // itself.
            EXPECT_EQ(Drive::nameLabel(*window)->palette().color(QPalette::Window), QColor(Qt::white));
            EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
        }
    }
}

// The call history's key is written once the box has been ticked; never
// ticked, set.ini stays as it was.
TEST_F(ConfirmTest, CallHistoryKeyOnlyOnceTicked)
{
    struct Case
    {
        QByteArray setIni;
        bool ticked;
        QByteArray written; // after the other keys
    };
    const QByteArray others = "cantts=0\r\nmintime=5\r\ncanautomin=0\r\nsoftautomin=0\r\ncanrun=0\r\nshunxu=0\r\n";
    // The first two rows differ only in the tick: without it the key stays out of the file. Once
    // the key is there it is written in both states, so the last two rows end with 0, whether it
    // was 1 or already 0.
    for (const Case &c : {Case{"[set]\r\n", false, ""}, Case{"[set]\r\n", true, "savehistory=1\r\n"},
                          Case{"[set]\r\nsavehistory=1\r\n", false, "savehistory=0\r\n"},
                          Case{"[set]\r\nsavehistory=0\r\n", false, "savehistory=0\r\n"}}) {
        SCOPED_TRACE(c.setIni.toStdString() + (c.ticked ? " ticked" : ""));
        OptionsDialog &d = open(c.setIni);
        EXPECT_EQ(findWidget<QCheckBox>(d, "recordHistory").isChecked(), c.setIni.contains("savehistory=1"));
        findWidget<QCheckBox>(d, "recordHistory").setChecked(c.ticked);
        EXPECT_FALSE(confirm(d).open);
        const QByteArray file = dir.read("set.ini");
        if (c.written.isEmpty())
            EXPECT_FALSE(file.contains("savehistory")) << file.toStdString();
        else
            EXPECT_TRUE(file.contains(c.written)) << file.toStdString();
        EXPECT_TRUE(file.contains(others));
        EXPECT_EQ(window->options().recordHistory, c.ticked);
        // A call after the confirmation shows that the choice is in force: the history file
        // appears when recording is on and not otherwise.
        window->callName();
        EXPECT_EQ(QFileInfo::exists(dir.file("history.txt")), c.ticked);
        // Removed so that the next row does not find the file of this one.
        QFile::remove(dir.file("history.txt"));
    }
}

// Turned off, the name keeps its chosen size in a larger window and the key
// is stored; turned on again, it grows at once.
TEST_F(ConfirmTest, NameGrowingWithTheWindowIsStoredOnceOffAndPutInForce)
{
    OptionsDialog &d = open("[set]\r\nformwidth=710\r\nformheight=298\r\n");
    window->show(); // the name fills the window once it shows
    // The label belongs to the main window, so this reference stays good when the dialog is opened
    // a second time.
    const NameLabel &label = *Drive::nameLabel(*window);
    ASSERT_EQ(label.size(), QSize(710, 298));
    // Half as wide again and twice as high: the width's ratio.
    const qreal grown = 60 * 710 / 473.0;
    // The smaller of the two ratios counts: 710 / 473 is about 1.50 against 2 for the height, so
    // the 60 points become about 90.06.
    EXPECT_DOUBLE_EQ(label.fontAtThisSize().pointSizeF(), grown);
    findWidget<QCheckBox>(d, "nameGrowsWithWindow").setChecked(false);
    EXPECT_FALSE(confirm(d).open);
    EXPECT_TRUE(dir.read("set.ini").contains("\r\nlabelfontscale=0\r\n"));
    EXPECT_FALSE(window->options().nameGrowsWithWindow);
    // Back to the chosen size at once, although the window was not resized.
    EXPECT_EQ(label.fontAtThisSize().pointSizeF(), 60);

    OptionsDialog &again = reopen();
    EXPECT_FALSE(findWidget<QCheckBox>(again, "nameGrowsWithWindow").isChecked());
    findWidget<QCheckBox>(again, "nameGrowsWithWindow").setChecked(true);
    EXPECT_FALSE(confirm(again).open);
    // The key is in the file by now, so turning the option on again writes a 1 and does not remove
    // the line.
    EXPECT_TRUE(dir.read("set.ini").contains("\r\nlabelfontscale=1\r\n"));
    EXPECT_DOUBLE_EQ(label.fontAtThisSize().pointSizeF(), grown);
}

TEST_F(ConfirmTest, ListOrderSwitchedPartWayStartsANewRound)
{
    OptionsDialog &d = open();
    window->callName();
    window->callName();
    // The position counts the names called in this round.
    ASSERT_EQ(window->rollCall().position(), 2);
    findWidget<QCheckBox>(d, "listOrder").setChecked(true);
    EXPECT_FALSE(confirm(d).open);
    // Position 0 with the order 0 to 4 is a fresh round in list order. The two names called before
    // are in it again, and the first of the list comes next.
    EXPECT_EQ(window->rollCall().position(), 0);
    EXPECT_EQ(window->rollCall().order(), (std::vector<int>{0, 1, 2, 3, 4}));
    window->callName();
    EXPECT_EQ(Drive::nameText(*window), "张三");
}

// Confirming with only other options changed (the colour, the flash, the
// delay) part-way through a shuffled round: the round goes on, and every
// name still comes exactly once in it.
TEST_F(ConfirmTest, OtherOptionsLeaveTheRoundAlone)
{
    OptionsDialog &d = open();
    QStringList called;
    for (int i = 0; i < 2; ++i) {
        window->callName();
        called.append(Drive::nameText(*window));
    }
    // The shuffled order is not known beforehand, so it is noted here and compared after the
    // confirmation.
    const std::vector<int> order = window->rollCall().order();
    findWidget<ColorSwatch>(d, "backColor").setColor(colors::clWhite);
    findWidget<QLineEdit>(d, "minimizeSeconds").setText("9");
    EXPECT_FALSE(confirm(d).open);
    EXPECT_EQ(window->rollCall().order(), order);
    EXPECT_EQ(window->rollCall().position(), 2);
    // Two calls before the confirmation and three after it make up the round of five.
    for (int i = 0; i < 3; ++i) {
        window->callName();
        called.append(Drive::nameText(*window));
    }
    QStringList everyone{"张三", "李四", "王五", "赵六", "钱七"};
    // Both lists are sorted because the shuffled order differs from run to run. A name called
    // twice would still show, as another one would then be missing.
    everyone.sort();
    called.sort();
    EXPECT_EQ(called, everyone);
}

TEST_F(ConfirmTest, ZeroDelayWithAutomaticMinimiseIsRefused)
{
    OptionsDialog &d = open("[set]\r\nmintime=3\r\n");
    findWidget<QCheckBox>(d, "minimizeAfterCall").setChecked(true);
    // 0 lies within the range, so this is not the range message: the number is refused together
    // with the tick for minimising after a call.
    findWidget<QLineEdit>(d, "minimizeSeconds").setText("0");
    const Confirmed refused = confirm(d);
    EXPECT_TRUE(refused.open);
    EXPECT_EQ(refused.plain, QStringList{"自动最小化的秒数为 0 时窗口不会最小化：请填 1 到 86400 之间的秒数，"
                                         "或不勾选“显示名单几秒后最小化窗口”。"});
    EXPECT_EQ(refused.file, "[set]\r\nmintime=3\r\n");
    // The tick was refused along with the number, so the option in force is still off.
    EXPECT_FALSE(window->options().minimizeAfterCall);

    findWidget<QCheckBox>(d, "minimizeAfterCall").setChecked(false); // 0 without the minimise is only a stored number
    EXPECT_FALSE(confirm(d).open);
    EXPECT_EQ(window->autoMinimize().delayMs(), 0);
}

// Two hotkeys on one combination would be one press running two actions:
// refused with both fields named, before anything is saved.
TEST_F(ConfirmTest, OneCombinationForTwoHotKeysIsRefused)
{
    const struct
    {
        const char *first; // the hotkey fields' object names
        const char *second;
        const char *message;
    } cases[] = {
        {"callHotKey", "countdownHotKey",
         "随机点名全局热键和倒计时全局热键设成了同一个组合键（Ctrl + F9），请为其中一个另选组合键。"},
        {"showHideHotKey", "countdownHotKey",
         "显示或隐藏窗体全局热键和倒计时全局热键设成了同一个组合键（Ctrl + F9），请为其中一个另选组合键。"},
        {"callHotKey", "showHideHotKey",
         "随机点名全局热键和显示或隐藏窗体全局热键设成了同一个组合键（Ctrl + F9），请为其中一个另选组合键。"},
    };
    for (const auto &c : cases) {
        OptionsDialog &d = open();
        // The same Ctrl + F9 is typed into both fields. The fields take it; the clash is found
        // when OK is pressed.
        QTest::keyClick(&findWidget<HotKeyEdit>(d, c.first), Qt::Key_F9, Qt::ControlModifier);
        QTest::keyClick(&findWidget<HotKeyEdit>(d, c.second), Qt::Key_F9, Qt::ControlModifier);
        findWidget<QCheckBox>(d, "flash").setChecked(true);
        // Copied before the press and compared as a whole afterwards, so a hotkey released or
        // added on the way to the refusal would show.
        const auto heldBefore = recorded.hotkeys->held;
        const Confirmed refused = confirm(d);
        EXPECT_TRUE(refused.open);
        EXPECT_EQ(refused.plain, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(refused.file, "");
        EXPECT_EQ(recorded.hotkeys->held, heldBefore);
        EXPECT_FALSE(window->options().flashBeforeCall);
    }
}

// Ctrl+F4 works; a change to a combination another program holds is
// refused; Ctrl+F4 keeps working, stays in the file, and typing it back is
// no change at all.
TEST_F(ConfirmTest, ARefusedChangeKeepsTheWorkingHotKey)
{
    OptionsDialog &d = open("[set]\r\nHotKey_Key=115\r\nHotKey_Shift=2\r\n");
    // holds(), press() and takenElsewhere take the modifiers first and the key second,
    // KeyCombination the other way round: holds(2, 115) and KeyCombination{115, 2} both mean Ctrl
    // + F4.
    ASSERT_TRUE(recorded.hotkeys->holds(2, 115));
    recorded.hotkeys->takenElsewhere.append({2, 0x76}); // Ctrl+F7
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "callHotKey"), Qt::Key_F7, Qt::ControlModifier);
    const Confirmed refused = confirm(d);
    EXPECT_TRUE(refused.open);
    EXPECT_EQ(refused.plain, QStringList{"随机点名全局热键被占用，请重设"});
    // The file, the combinations in force and the registration are all checked, since a refusal
    // has to leave the three in agreement.
    EXPECT_TRUE(recorded.hotkeys->holds(2, 115));
    EXPECT_EQ(window->hotKeys().combinations()[0], (KeyCombination{115, 2}));
    EXPECT_EQ(openSettings(dir.path()).readInt(key::HotKey_Key), 115);
    EXPECT_EQ(openSettings(dir.path()).readInt(key::HotKey_Shift), 2);

    QTest::keyClick(&findWidget<HotKeyEdit>(d, "callHotKey"), Qt::Key_F4, Qt::ControlModifier);
    // The field is back on the combination that is held, so the confirmation must neither release
    // it nor register it a second time.
    const auto heldBefore = recorded.hotkeys->held;
    const Confirmed back = confirm(d);
    EXPECT_FALSE(back.open);
    EXPECT_TRUE(back.plain.isEmpty());
    EXPECT_EQ(recorded.hotkeys->held, heldBefore);
    recorded.hotkeys->press(2, 115);
    // Lets the press reach the window before the text is read; "ready" is what it shows until a
    // name has been called.
    QApplication::processEvents();
    EXPECT_NE(Drive::nameText(*window), "ready");
}

TEST_F(ConfirmTest, ARefusedWriteIsShownAndTheDialogStays)
{
    OptionsDialog &d = open();
    // A folder of that name takes the file's place, so the file cannot be written. This is done
    // once the dialog is open, so that filling it is not affected.
    QFile::remove(dir.file("set.ini"));
    QDir(dir.path()).mkdir("set.ini");
    const Confirmed done = confirm(d);
    EXPECT_TRUE(done.open);
    // A failed write is reported as an error, not as one of the plain messages that confirm()
    // gathers.
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Unable to write to"));
}

TEST_F(ConfirmTest, CtrlF4RoundTripsThroughTheSettingsFile)
{
    OptionsDialog &d = open();
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "callHotKey"), Qt::Key_F4, Qt::ControlModifier);
    // The field has a coding of its own: 0x4000 for Ctrl and 0x73 for F4. The file and the
    // combinations hold the same hotkey as key 115 with modifier 2.
    EXPECT_EQ(findWidget<HotKeyEdit>(d, "callHotKey").value(), 0x4073);
    EXPECT_FALSE(confirm(d).open);
    EXPECT_EQ(window->hotKeys().combinations()[0], (KeyCombination{115, 2}));
    const SettingsFile file = openSettings(dir.path());
    EXPECT_EQ(file.readInt(key::HotKey_Key), 115);
    EXPECT_EQ(file.readInt(key::HotKey_Shift), 2);

    // The new combination is registered and, below, the default F4 without a modifier is released;
    // holding both would leave the old key working.
    EXPECT_TRUE(recorded.hotkeys->holds(2, 115));
    EXPECT_FALSE(recorded.hotkeys->holds(0, 115)); // the replaced combination is given back

    OptionsDialog &again = reopen();
    EXPECT_EQ(findWidget<HotKeyEdit>(again, "callHotKey").text(), "Ctrl + F4");
    const auto heldBefore = recorded.hotkeys->held;
    const Confirmed untouched = confirm(again);
    EXPECT_FALSE(untouched.open);
    EXPECT_TRUE(untouched.plain.isEmpty());
    EXPECT_EQ(recorded.hotkeys->held, heldBefore); // not registered again
    EXPECT_EQ(window->hotKeys().combinations()[0], (KeyCombination{115, 2}));

    // Still acts: a press of Ctrl+F4 calls a name.
    recorded.hotkeys->press(2, 115);
    QApplication::processEvents();
    EXPECT_NE(Drive::nameText(*window), "ready");
}

// 撤销点名 has no hotkey until one is set here: then it is stored beside
// the other four and, pressed, takes back the last call.
TEST_F(ConfirmTest, TheUndoHotKeyIsStoredAndTakesBackACall)
{
    OptionsDialog &d = open();
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "undoHotKey"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(confirm(d).open);
    const SettingsFile file = openSettings(dir.path());
    // Stored under number 5: the key is the letter's code and the modifiers are 1 for Alt plus 2
    // for Ctrl.
    EXPECT_EQ(file.readInt(key::HotKey_Key5), 'Z');
    EXPECT_EQ(file.readInt(key::HotKey_Shift5), 3);
    // The hotkeys are counted from 1 in set.ini and from 0 here, so the fifth is at index 4.
    EXPECT_EQ(window->hotKeys().combinations()[4], (KeyCombination{'Z', 3}));
    EXPECT_TRUE(recorded.hotkeys->holds(3, 'Z'));

    window->callName();
    ASSERT_NE(Drive::nameText(*window), "ready");
    recorded.hotkeys->press(3, 'Z');
    QApplication::processEvents();
    clock.advance(TakenBackNotice::kShownMs); // what was taken back shows first
    EXPECT_EQ(Drive::nameText(*window), "ready");
    // The call is taken out of the round too, not just off the screen.
    EXPECT_EQ(window->rollCall().position(), 0);
}

// A hotkey refused after others changed: the dialog stays open and
// nothing of the change is in force, the hotkey changed before it included;
// another choice then puts everything in force.
TEST_F(ConfirmTest, ARefusedHotKeyKeepsTheDialogOpenAndChangesNothing)
{
    OptionsDialog &d = open();
    recorded.hotkeys->takenElsewhere.append({2, 0x76}); // Ctrl+F7
    // The hotkey that can be had comes before the one that is refused, so a confirmation that
    // stopped half-way would leave Ctrl + F8 in force. In the checks below 0x77 is F8, 0x76 F7,
    // 0x78 F9, 0x73 F4 and 0x72 F3.
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "callHotKey"), Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "showHideHotKey"), Qt::Key_F7, Qt::ControlModifier);
    findWidget<QCheckBox>(d, "flash").setChecked(true);
    findWidget<QLineEdit>(d, "minimizeSeconds").setText("9");
    findWidget<ColorSwatch>(d, "backColor").setColor(colors::clWhite);

    const Confirmed refused = confirm(d);
    EXPECT_TRUE(refused.open);
    EXPECT_EQ(refused.plain, QStringList{"显示或隐藏窗体全局热键被占用，请重设"});
    EXPECT_EQ(refused.file, "");
    // The flash, the delay of 5 seconds and the black background are the values from before, none
    // of them those typed into the dialog.
    EXPECT_FALSE(window->options().flashBeforeCall);
    EXPECT_EQ(window->autoMinimize().delayMs(), 5000);
    EXPECT_EQ(window->nameBackColor(), colors::clBlack);
    // Hotkey 1 is back on F4, hotkey 2 keeps F3.
    EXPECT_EQ(window->hotKeys().combinations()[0], (KeyCombination{0x73, 0}));
    EXPECT_EQ(window->hotKeys().combinations()[1], (KeyCombination{0x72, 0}));
    EXPECT_TRUE(recorded.hotkeys->holds(0, 0x73));
    EXPECT_TRUE(recorded.hotkeys->holds(0, 0x72));
    EXPECT_FALSE(recorded.hotkeys->holds(2, 0x77));

    // Another choice: everything now.
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "showHideHotKey"), Qt::Key_F9, Qt::ControlModifier);
    // The other fields still hold what was typed before the refusal, so one new choice is enough
    // to bring Ctrl + F8, the 9 seconds, the flash and the white background into force together.
    const Confirmed done = confirm(d);
    EXPECT_FALSE(done.open);
    EXPECT_TRUE(done.plain.isEmpty());
    EXPECT_TRUE(recorded.hotkeys->holds(2, 0x77));
    EXPECT_TRUE(recorded.hotkeys->holds(2, 0x78));
    EXPECT_FALSE(recorded.hotkeys->holds(0, 0x73));
    EXPECT_TRUE(window->options().flashBeforeCall);
    EXPECT_EQ(window->autoMinimize().delayMs(), 9000);
    EXPECT_EQ(window->nameBackColor(), colors::clWhite);
    EXPECT_EQ(openSettings(dir.path()).readInt(key::HotKey_Key), 0x77);
    EXPECT_EQ(openSettings(dir.path()).readInt(key::HotKey_Key2), 0x78);
}

// The round options changed together with a hotkey another program holds,
// then the dialog closed: every file (set.ini, each class's round) is as it
// was and the round being called goes on.
struct RoundOptionCase
{
    const char *name;
    QByteArray setIni;
    const char *box; // the option's object name
};

// Compares everything a confirmation could touch before and after a refusal: the files on disk,
// the options, the hotkeys held and the course of the round.
class RefusedWithRoundOption : public ConfirmTest, public ::testing::WithParamInterface<RoundOptionCase>
{
protected:
    // The contents of the files under the test folder, by relative path. Hidden files and
    // subfolders are included, so a file added, removed or left behind makes two results differ,
    // not just one whose text changed.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> contents;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            contents[QDir(dir.path()).relativeFilePath(path)] = dir.read(QDir(dir.path()).relativeFilePath(path));
        }
        return contents;
    }
    // The combinations held, in any order.
    std::vector<std::pair<quint16, quint16>> held() const
    {
        std::vector<std::pair<quint16, quint16>> combinations;
        for (const RecordingHotKeys::Held &h : recorded.hotkeys->held)
            combinations.emplace_back(h.modifiers, h.key);
        // Sorted, because taking a change back may register the same combinations in another
        // order, and that is not a difference that matters here.
        std::sort(combinations.begin(), combinations.end());
        return combinations;
    }
    // Calls through the action, as the menu does, and gives the name then shown.
    QString callOne()
    {
        Drive::action(*window, "call")->trigger();
        return Drive::nameText(*window);
    }
};

TEST_P(RefusedWithRoundOption, ClosingDiscardsEverything)
{
    QDir(dir.path()).mkpath("classes");
    // The second class has to be there before the window starts. With a round of its own it shows
    // whether a refused change reaches classes that are not open.
    dir.write("classes/二班.txt", "A\r\nB\r\nC\r\n");
    start(GetParam().setIni, kNames);
    // A braced list is evaluated from left to right, so these are the first and the second call of
    // the round.
    QStringList called{callOne(), callOne()};
    ASSERT_TRUE(Drive::chooseClass(*window, "二班"));
    // Not added to called: this name belongs to the other class, whose round is only started here.
    callOne();
    ASSERT_TRUE(Drive::chooseClass(*window, "默认班级"));
    // Taken after the switch back to the first class, so what switching saves is already in the
    // files.
    const std::map<QString, QByteArray> before = files();
    const Options optionsBefore = window->options();
    const auto heldBefore = held();

    OptionsDialog &d = reopen();
    QCheckBox &box = findWidget<QCheckBox>(d, GetParam().box);
    // Flipped from whatever the file gave, so one test serves the rows that tick an option and
    // those that untick it.
    box.setChecked(!box.isChecked());
    recorded.hotkeys->takenElsewhere.append({2, 0x76}); // Ctrl+F7
    QTest::keyClick(&findWidget<HotKeyEdit>(d, "showHideHotKey"), Qt::Key_F7, Qt::ControlModifier);
    const Confirmed refused = confirm(d);
    EXPECT_TRUE(refused.open);
    EXPECT_EQ(refused.plain, QStringList{"显示或隐藏窗体全局热键被占用，请重设"});
    // Closing without OK gives up the edits that the refusal left in the dialog.
    d.close();

    EXPECT_EQ(files(), before);
    const Options &after = window->options();
    EXPECT_EQ(after.keepRound, optionsBefore.keepRound);
    EXPECT_EQ(after.listOrder, optionsBefore.listOrder);
    EXPECT_EQ(after.recordHistory, optionsBefore.recordHistory);
    EXPECT_EQ(held(), heldBefore);
    // The round goes on: the three names not yet called come next.
    for (int i = 0; i < 3; ++i)
        called.append(callOne());
    QStringList everyone{"张三", "李四", "王五", "赵六", "钱七"};
    everyone.sort();
    called.sort();
    EXPECT_EQ(called, everyone);
}

// The rows with keepround=1 have saved rounds that a half-done change could drop or rewrite;
// TickKeptRound starts without them and would show files written too early.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWithRoundOption,
    ::testing::Values(RoundOptionCase{"UntickKeptRound", "[set]\r\nkeepround=1\r\n", "keepRound"},
                      RoundOptionCase{"TickKeptRound", "[set]\r\n", "keepRound"},
                      RoundOptionCase{"ToListOrder", "[set]\r\nkeepround=1\r\n", "listOrder"},
                      RoundOptionCase{"ToShuffled", "[set]\r\nkeepround=1\r\nshunxu=1\r\n", "listOrder"},
                      RoundOptionCase{"TickHistory", "[set]\r\nkeepround=1\r\n", "recordHistory"}),
    [](const ::testing::TestParamInfo<RoundOptionCase> &info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, OpenedFromTheMenu)
{
    MainWindow &w = start({}, kNames);
    EXPECT_TRUE(Drive::action(w, "options")->isEnabled());
    QString caption;
    // The action opens a modal dialog and returns when it is closed. The timer is set beforehand
    // and fires inside the dialog's event loop, where it can look at the dialog and close it.
    QTimer::singleShot(0, [&caption] {
        auto *open = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        caption = open->windowTitle();
        open->close(); // discards
    });
    Drive::action(w, "options")->trigger();
    // The caption is filled in by the timer, so this also shows that the timer found the dialog.
    EXPECT_EQ(caption, "其它设置");
}

TEST_F(OptionsDialogTest, FontButtonsBadSizeIsShownAndTheDialogStays)
{
    OptionsDialog &d = open();
    // Set before the click for the same reason: the font dialog is modal and holds up the click
    // until it is closed.
    QTimer::singleShot(0, [] {
        auto *font = qobject_cast<FontDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(font, nullptr);
        findWidget<QLineEdit>(*font, "face").setText("Serif");
        findWidget<QLineEdit>(*font, "size").setText("abc");
        findWidget<QPushButton>(*font, "ok").click();
    });
    findWidget<QPushButton>(d, "font").click();
    EXPECT_EQ(recorded.messages->errors, QStringList{"'abc' is not a valid integer value."});
    // The face is taken over although the size beside it is not a number; the size stays at 60.
    EXPECT_EQ(Drive::nameLabel(*window)->font().family(), "Serif");
    EXPECT_EQ(window->nameFontSize(), 60);
    EXPECT_TRUE(d.isVisible());
}

namespace {

// A hotkey turned off in the options dialog opened from the menu.
struct ClearCase
{
    const char *name;
    QByteArray setIni;
    const char *field; // the hotkey field's object name
    int n; // the hotkey's number, 1 to 4
    QPair<quint16, quint16> before; // (modifiers, key) held before
    // The way of clearing being tried: a key typed in the field or a click on its button.
    std::function<void(HotKeyEdit &)> clear;

    friend void PrintTo(const ClearCase &c, std::ostream *os) { *os << c.name; }
};

// The 清除 button beside the field, as a teacher clicks it.
void clickClear(HotKeyEdit &edit)
{
    // The button is found by its field's object name with "Clear" added, pickHotKeyClear for
    // pickHotKey, so one helper serves the different fields. It is searched for from the dialog,
    // as it stands beside the field and not in it.
    QToolButton &button = findWidget<QToolButton>(*edit.window(), (edit.objectName() + "Clear").toLatin1().constData());
    EXPECT_EQ(button.text(), "清除");
    QTest::mouseClick(&button, Qt::LeftButton);
}

// Clears one hotkey in a given way, confirms and starts the program again.
class HotKeyClearTest : public OptionsDialogTest, public ::testing::WithParamInterface<ClearCase>
{
};

} // namespace

TEST_P(HotKeyClearTest, ClearedAndConfirmedItIsOffAndRegistersNothing)
{
    const ClearCase &c = GetParam();
    MainWindow &w = start(c.setIni, kNames);
    ASSERT_TRUE(recorded.hotkeys->holds(c.before.first, c.before.second));
    // One fewer than now. With the pick on Ctrl + A, four are held together with the defaults F4,
    // F3 and F6, so three have to be left.
    const qsizetype othersHeld = recorded.hotkeys->held.size() - 1;
    QString shown;
    bool closed = false;
    // Runs inside the modal dialog that the action below opens. What it finds is put in shown and
    // closed and checked after the action has returned.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        HotKeyEdit &edit = findWidget<HotKeyEdit>(*d, c.field);
        c.clear(edit);
        shown = edit.text();
        // While the voices are being listed OK would only wait, so the listing has to end first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, 10000));
        findWidget<QPushButton>(*d, "ok").click();
        closed = QTest::qWaitFor([d] { return !d->isVisible(); });
        // If the confirmation was refused, the dialog is given up here; otherwise the action would
        // not return and the test would hang.
        if (d->isVisible())
            d->reject();
    });
    Drive::action(w, "options")->trigger();
    EXPECT_EQ(shown, "无");
    EXPECT_TRUE(closed) << recorded.messages->plain.join('\n').toStdString();
    EXPECT_FALSE(recorded.hotkeys->holds(c.before.first, c.before.second)) << "given back";
    EXPECT_EQ(recorded.hotkeys->held.size(), othersHeld) << "the other hotkeys stay";
    // An empty KeyCombination is a hotkey that is off. The case counts hotkeys from 1 and the
    // array from 0.
    EXPECT_EQ(w.hotKeys().combinations()[std::size_t(c.n - 1)], KeyCombination{});
    const SettingsFile file = openSettings(dir.path());
    // Zeros have to be written, not the keys left out: for a missing key the default would come
    // back, F4 for the call.
    EXPECT_EQ(file.readInt(key::kHotKeys[c.n - 1].key), 0);
    EXPECT_EQ(file.readInt(key::kHotKeys[c.n - 1].shift), 0);

    // Off after a restart too.
    window.reset();
    // The recorder outlives the window, so it is emptied by hand and then holds just what the
    // restarted window registers.
    recorded.hotkeys->held.clear();
    MainWindow &again = start();
    EXPECT_EQ(again.hotKeys().combinations()[std::size_t(c.n - 1)], KeyCombination{});
    EXPECT_EQ(recorded.hotkeys->held.size(), othersHeld);
}

// The pairs give the modifiers first: {2, 65} is Ctrl + A, {2, 90} Ctrl + Z, and {0, 0x73} and {0,
// 0x75} are the defaults F4 and F6, which need no line in set.ini. The pick is cleared in the
// three possible ways, the others in one way each.
INSTANTIATE_TEST_SUITE_P(
    Ways, HotKeyClearTest,
    ::testing::Values(
        ClearCase{"PickByBackspace",
                  "[set]\r\nHotKey_Key4=65\r\nHotKey_Shift4=2\r\n",
                  "pickHotKey",
                  4,
                  {2, 65},
                  [](HotKeyEdit &edit) { QTest::keyClick(&edit, Qt::Key_Backspace); }},
        ClearCase{"PickByDelete",
                  "[set]\r\nHotKey_Key4=65\r\nHotKey_Shift4=2\r\n",
                  "pickHotKey",
                  4,
                  {2, 65},
                  [](HotKeyEdit &edit) { QTest::keyClick(&edit, Qt::Key_Delete); }},
        ClearCase{
            "PickByItsButton", "[set]\r\nHotKey_Key4=65\r\nHotKey_Shift4=2\r\n", "pickHotKey", 4, {2, 65}, clickClear},
        ClearCase{"CallByItsButton", {}, "callHotKey", 1, {0, 0x73}, clickClear},
        ClearCase{
            "UndoByItsButton", "[set]\r\nHotKey_Key5=90\r\nHotKey_Shift5=2\r\n", "undoHotKey", 5, {2, 90}, clickClear},
        ClearCase{"CountdownByBackspace",
                  {},
                  "countdownHotKey",
                  3,
                  {0, 0x75},
                  [](HotKeyEdit &edit) { QTest::keyClick(&edit, Qt::Key_Backspace); }}),
    [](const ::testing::TestParamInfo<ClearCase> &info) { return std::string(info.param.name); });
