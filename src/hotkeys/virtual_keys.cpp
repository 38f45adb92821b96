/*
 * Maps Qt keys to virtual-key codes and those codes to display names. Digits, letters and function
 * keys are computed from their contiguous ranges; the remaining keys come from one table that
 * serves both directions. Several Qt keys may lead to one code, so going from key to code and back
 * does not always return the same key.
 */
#include "hotkeys/virtual_keys.h"

#include <array>

namespace {

struct Named
{
    std::uint16_t vk;
    int qtKey;
    bool keypad;
    const char *name; // nullptr: another spelling of a named key
};

// The pair of qtKey and keypad selects a row, so it should be unique. Each code has one row with a
// name, and its other spellings carry nullptr.
constexpr std::array kKeys{
    Named{0x08, Qt::Key_Backspace, false, "Backspace"},
    Named{0x09, Qt::Key_Tab, false, "Tab"},
    Named{0x0C, Qt::Key_Clear, false, "Clear"},
    Named{0x0D, Qt::Key_Return, false, "Enter"},
    Named{0x0D, Qt::Key_Enter, false, nullptr},
    Named{0x0D, Qt::Key_Enter, true, nullptr},
    Named{0x13, Qt::Key_Pause, false, "Pause"},
    Named{0x1B, Qt::Key_Escape, false, "Esc"},
    Named{0x20, Qt::Key_Space, false, "Space"},
    Named{0x21, Qt::Key_PageUp, false, "Page Up"},
    Named{0x22, Qt::Key_PageDown, false, "Page Down"},
    Named{0x23, Qt::Key_End, false, "End"},
    Named{0x24, Qt::Key_Home, false, "Home"},
    Named{0x25, Qt::Key_Left, false, "Left"},
    Named{0x26, Qt::Key_Up, false, "Up"},
    Named{0x27, Qt::Key_Right, false, "Right"},
    Named{0x28, Qt::Key_Down, false, "Down"},
    Named{0x29, Qt::Key_Select, false, "Select"},
    Named{0x2B, Qt::Key_Execute, false, "Execute"},
    Named{0x2C, Qt::Key_Print, false, "Print Screen"},
    Named{0x2D, Qt::Key_Insert, false, "Insert"},
    Named{0x2E, Qt::Key_Delete, false, "Delete"},
    Named{0x2F, Qt::Key_Help, false, "Help"},
    Named{0x5D, Qt::Key_Menu, false, "Application"},
    Named{0x5F, Qt::Key_Sleep, false, "Sleep"},
    Named{0x6A, Qt::Key_Asterisk, true, "Num *"},
    Named{0x6B, Qt::Key_Plus, true, "Num +"},
    Named{0x6D, Qt::Key_Minus, true, "Num -"},
    Named{0x6E, Qt::Key_Period, true, "Num Del"},
    Named{0x6E, Qt::Key_Comma, true, nullptr},
    Named{0x6F, Qt::Key_Slash, true, "Num /"},
    Named{0x90, Qt::Key_NumLock, false, "Num Lock"},
    Named{0x91, Qt::Key_ScrollLock, false, "Scroll Lock"},
    Named{0xBA, Qt::Key_Semicolon, false, ";"},
    Named{0xBA, Qt::Key_Colon, false, nullptr},
    Named{0xBB, Qt::Key_Equal, false, "="},
    Named{0xBB, Qt::Key_Plus, false, nullptr},
    Named{0xBC, Qt::Key_Comma, false, ","},
    Named{0xBC, Qt::Key_Less, false, nullptr},
    Named{0xBD, Qt::Key_Minus, false, "-"},
    Named{0xBD, Qt::Key_Underscore, false, nullptr},
    Named{0xBE, Qt::Key_Period, false, "."},
    Named{0xBE, Qt::Key_Greater, false, nullptr},
    Named{0xBF, Qt::Key_Slash, false, "/"},
    Named{0xBF, Qt::Key_Question, false, nullptr},
    Named{0xC0, Qt::Key_QuoteLeft, false, "`"},
    Named{0xC0, Qt::Key_AsciiTilde, false, nullptr},
    Named{0xDB, Qt::Key_BracketLeft, false, "["},
    Named{0xDB, Qt::Key_BraceLeft, false, nullptr},
    Named{0xDC, Qt::Key_Backslash, false, "\\"},
    Named{0xDC, Qt::Key_Bar, false, nullptr},
    Named{0xDD, Qt::Key_BracketRight, false, "]"},
    Named{0xDD, Qt::Key_BraceRight, false, nullptr},
    Named{0xDE, Qt::Key_Apostrophe, false, "'"},
    Named{0xDE, Qt::Key_QuoteDbl, false, nullptr},
};

// The digits' shifted symbols on a US keyboard, from 0 to 9.
constexpr std::array<int, 10> kShiftedDigits{
    Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft};

constexpr std::uint16_t kVkNumpad0 = 0x60;
constexpr std::uint16_t kVkF1 = 0x70;
constexpr int kFunctionKeys = 24;

} // namespace

std::optional<std::uint16_t> virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // The keypad's 5 gives 0x60 + 5 = 0x65, the main row's 5 gives 0x35.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return static_cast<std::uint16_t>(keypad ? kVkNumpad0 + digit : '0' + digit);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return static_cast<std::uint16_t>(kVkF1 + (qtKey - Qt::Key_F1));
    // The exact match comes first because one Qt key can stand for two physical keys: Key_Plus is
    // 0x6B on the keypad and 0xBB on the main block.
    for (const Named &named : kKeys) {
        if (named.qtKey == qtKey && named.keypad == keypad)
            return named.vk;
    }
    // This has to run before the looser search below. An asterisk typed without the keypad is
    // Shift + 8 and gives 0x38; the looser search would find the keypad's row and give 0x6A.
    for (std::size_t digit = 0; digit < kShiftedDigits.size(); ++digit) {
        if (kShiftedDigits[digit] == qtKey && !keypad)
            return static_cast<std::uint16_t>('0' + digit);
    }
    for (const Named &named : kKeys) { // a keypad key Qt reports as the main one, or the other way round
        // Home pressed on the keypad carries KeypadModifier while its row says false, so it is
        // found only here and gives 0x24.
        if (named.qtKey == qtKey)
            return named.vk;
    }
    return std::nullopt;
}

QString virtualKeyName(std::uint16_t vk)
{
    // For digits and capital letters the virtual-key code equals the character code, so the code
    // itself is the text.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return QString(QChar(vk));
    if (vk >= kVkNumpad0 && vk < kVkNumpad0 + 10)
        return QStringLiteral("Num %1").arg(vk - kVkNumpad0);
    // 0x73 - 0x70 + 1 gives F4; the last code with such a name is 0x87, F24.
    if (vk >= kVkF1 && vk < kVkF1 + kFunctionKeys)
        return QStringLiteral("F%1").arg(vk - kVkF1 + 1);
    for (const Named &named : kKeys) {
        // Rows that are only another spelling are passed over, so a code's name is found wherever
        // its named row stands.
        if (named.vk == vk && named.name)
            return QString::fromLatin1(named.name);
    }
    // Only the digits are put in capitals, which keeps the prefix in lower case, and short codes
    // are padded: 7 shows as 0x07.
    return QStringLiteral("0x") + QString::number(vk, 16).toUpper().rightJustified(2, u'0');
}
