/*
 * Sends key events to the hotkey field and checks the value it stores, the text it shows and the
 * notes it emits, then checks the helpers that split values and map keys. A value packs one
 * combination into an integer: the low byte is the virtual key, with 0x8000 for Alt, 0x4000 for
 * Ctrl and 0x2000 for Shift; 0 means no hotkey. Typed keys pass through rules that may add Alt,
 * clear the field or refuse the combination, whereas setValue stores what it is given.
 */
#include "dialogs/hotkey_edit.h"
#include "hotkeys/hot_key.h"
#include "hotkeys/virtual_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(HotKeyEdit, TypedKeysFollowTheInputRules)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int value;
        const char *text;
    };
    // Function keys may stand alone or with Shift. Other keys need Ctrl or Alt, and get Alt if
    // neither is held: Shift and A give 0x2000 + 0x41, and the added 0x8000 makes 0xA041. The
    // keypad modifier selects the Num key and is not stored. Shifted symbols go back to their
    // digit key, so an exclamation mark is stored as 1.
    const Case cases[] = {
        {Qt::Key_F5, Qt::NoModifier, 0x74, "F5"}, // a function key as pressed, as the defaults are
        {Qt::Key_F4, Qt::NoModifier, 0x73, "F4"},
        {Qt::Key_F5, Qt::ShiftModifier, 0x2074, "Shift + F5"},
        {Qt::Key_A, Qt::NoModifier, 0x8041, "Alt + A"}, // another key alone: Alt added
        {Qt::Key_A, Qt::ShiftModifier, 0xA041, "Alt + Shift + A"},
        {Qt::Key_F4, Qt::ControlModifier, 0x4073, "Ctrl + F4"},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 0x6041, "Ctrl + Shift + A"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 0xC05A, "Ctrl + Alt + Z"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0xA031, "Alt + Shift + 1"}, // Shift+1 on a US keyboard
        {Qt::Key_Asterisk, Qt::ShiftModifier, 0xA038, "Alt + Shift + 8"},
        {Qt::Key_5, Qt::KeypadModifier, 0x8065, "Alt + Num 5"},
        {Qt::Key_Asterisk, Qt::KeypadModifier | Qt::ControlModifier, 0x406A, "Ctrl + Num *"},
        {Qt::Key_PageUp, Qt::ControlModifier, 0x4021, "Ctrl + Page Up"},
        {Qt::Key_Semicolon, Qt::AltModifier, 0x80BA, "Alt + ;"},
        {Qt::Key_F24, Qt::ControlModifier, 0x4087, "Ctrl + F24"},
        {Qt::Key_Backspace, Qt::NoModifier, 0, "无"}, // alone: the hotkey off
        {Qt::Key_Delete, Qt::NoModifier, 0, "无"},
        {Qt::Key_Delete, Qt::KeypadModifier, 0, "无"},
        {Qt::Key_Delete, Qt::ControlModifier, 0x402E, "Ctrl + Delete"},
        {Qt::Key_Backspace, Qt::ShiftModifier, 0xA008, "Alt + Shift + Backspace"},
    };
    for (const Case &c : cases) {
        HotKeyEdit edit;
        // None of the cases expects this starting value, so a key press that the field ignored
        // would fail the check.
        edit.setValue(0x72);
        QStringList notes;
        QObject::connect(&edit, &HotKeyEdit::noted, [&notes](const QString &note) { notes.append(note); });
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(edit.value(), c.value) << c.text;
        EXPECT_EQ(edit.text(), c.text);
        // An accepted key emits exactly one note, and it is empty; a refused one carries the
        // reason instead.
        EXPECT_EQ(notes, QStringList{QString()}) << c.text;
    }
}

// A global hotkey takes its combination from every program: those that
// programs commonly use are refused, and the field keeps its key.
TEST(HotKeyEdit, CombinationsThatProgramsUseAreRefused)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *note;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl + Z 是各程序常用的组合键（撤销），不能设为全局热键。"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl + C 是各程序常用的组合键（复制），不能设为全局热键。"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl + V 是各程序常用的组合键（粘贴），不能设为全局热键。"},
        {Qt::Key_F4, Qt::AltModifier, "Alt + F4 是各程序常用的组合键（关闭窗口），不能设为全局热键。"},
        {Qt::Key_Tab, Qt::AltModifier, "Alt + Tab 是各程序常用的组合键（切换窗口），不能设为全局热键。"},
        {Qt::Key_Escape, Qt::AltModifier, "Alt + Esc 是各程序常用的组合键（切换窗口），不能设为全局热键。"},
    };
    for (const auto &c : cases) {
        HotKeyEdit edit;
        // F4 alone is 0x73 while the refused Alt + F4 would be 0x8073, so the check below can tell
        // a kept value from a replaced one even in that case.
        edit.setValue(0x73);
        QStringList notes;
        QObject::connect(&edit, &HotKeyEdit::noted, [&notes](const QString &note) { notes.append(note); });
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(edit.value(), 0x73) << c.note;
        EXPECT_EQ(edit.text(), "F4");
        EXPECT_EQ(notes, QStringList{QString::fromUtf8(c.note)});
    }
}

// Esc is the dialog's: the field lets it through, and keeps its key.
TEST(HotKeyEdit, EscapeIsLeftToTheDialog)
{
    HotKeyEdit edit;
    edit.setValue(0x73);
    // Built by hand and sent directly, because the test needs to look at the event's accepted flag
    // afterwards. Qt passes a key event that is not accepted on to the parent widget, which is how
    // Esc reaches the dialog.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &escape);
    EXPECT_FALSE(escape.isAccepted());
    EXPECT_EQ(edit.value(), 0x73);
}

// 清除 is offered while the field holds a key, and turns it off.
TEST(HotKeyEdit, ClearIsOfferedWhileAKeyIsSet)
{
    HotKeyEdit edit;
    QAction *clear = edit.clearAction();
    EXPECT_EQ(clear->text(), "清除");
    // A new field holds 0, so the action starts disabled; it then has to follow each change,
    // whether typed or triggered.
    EXPECT_FALSE(clear->isEnabled()) << "nothing to clear at 无";
    QTest::keyClick(&edit, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_EQ(edit.value(), 0);
    EXPECT_EQ(edit.text(), "无");
    EXPECT_FALSE(clear->isEnabled());
}

TEST(HotKeyEdit, ModifiersAloneAndUnknownKeysChangeNothing)
{
    HotKeyEdit edit;
    // The field starts with a key set, so a modifier press that cleared or replaced it would show.
    edit.setValue(0x4073);
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock})
        QTest::keyClick(&edit, key, Qt::NoModifier);
    EXPECT_EQ(edit.value(), 0x4073);
    EXPECT_EQ(edit.text(), "Ctrl + F4");
}

TEST(HotKeyEdit, ValuesSetByTheProgramShowUnchanged)
{
    struct Case
    {
        int value;
        const char *text;
    };
    // Values set from code skip the typing rules: 0x2041 stays Shift + A with no Alt added, and
    // 0x0D stays a lone Enter. A key without a name, such as 0xFF, is shown in hex.
    for (const Case &c : {Case{0x73, "F4"}, Case{0x72, "F3"}, Case{0x75, "F6"}, Case{0x2041, "Shift + A"},
                          Case{0xE074, "Ctrl + Alt + Shift + F5"}, Case{0x0D, "Enter"}, Case{0x60, "Num 0"},
                          Case{0xFF, "0xFF"}, Case{0, "无"}}) {
        HotKeyEdit edit;
        edit.setValue(c.value);
        EXPECT_EQ(edit.value(), c.value);
        EXPECT_EQ(edit.text(), c.text);
    }
}

TEST(HotKeyEdit, ValueParts)
{
    // 0xE074 splits into 0xE000, all three modifiers together, and 0x74, the key.
    EXPECT_EQ(hotkeys::field::keyOf(0xE074), 0x74);
    EXPECT_EQ(hotkeys::field::modifiersOf(0xE074), Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(hotkeys::field::modifiersOf(0x73), Qt::NoModifier);
    // The settings file's flags: Alt 1, Ctrl 2, Shift 4.
    EXPECT_EQ(hotkeys::field::bitsOfFlags(0), 0);
    EXPECT_EQ(hotkeys::field::bitsOfFlags(1), 0x8000);
    EXPECT_EQ(hotkeys::field::bitsOfFlags(2), 0x4000);
    EXPECT_EQ(hotkeys::field::bitsOfFlags(4), 0x2000);
    // 7 is 1 + 2 + 4, so all three bits are set: 0x8000 + 0x4000 + 0x2000 = 0xE000.
    EXPECT_EQ(hotkeys::field::bitsOfFlags(7), 0xE000);
}

TEST(VirtualKeys, EveryNamedKeyComesBackFromItsQtKey)
{
    for (int qtKey = Qt::Key_A; qtKey <= Qt::Key_Z; ++qtKey)
        EXPECT_EQ(virtualKeyName(*virtualKeyOf(qtKey, {})), QString(QChar(u'A' + (qtKey - Qt::Key_A))));
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(virtualKeyName(*virtualKeyOf(Qt::Key_F1 + n - 1, {})), QStringLiteral("F%1").arg(n));
    // The main Enter key and the one on the keypad share a virtual key, so a hotkey cannot tell
    // them apart.
    EXPECT_EQ(virtualKeyOf(Qt::Key_Return, {}), virtualKeyOf(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_FALSE(virtualKeyOf(Qt::Key_Shift, {}));
    // F24 is the last function key with a virtual key, so F25 gives no value.
    EXPECT_FALSE(virtualKeyOf(Qt::Key_F25, {}));
}
