/*
 * Translates hotkeys between Qt's modifier state, a key with modifier flags, and the
 * single-integer field value, and finds hotkeys that share a combination. hotKeyOf unpacks a field
 * value through modifiersOf and modifierFlags, and valueOf packs it again through bitsOfFlags, so
 * a change to one direction needs the matching change in the other. No state is kept between
 * calls.
 */
#include "hotkeys/hot_key.h"

#include "hotkeys/virtual_keys.h"
#include "platform/hotkeys.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace hotkeys {

namespace {

// Entry n - 1 belongs to hotkey n. The texts are only marked for translation here; hotKeyLabel
// looks them up at each call.
constexpr const char *kLabels[kHotKeyCount] = {
    QT_TRANSLATE_NOOP("GlobalHotkeys", "随机点名全局热键"),
    QT_TRANSLATE_NOOP("GlobalHotkeys", "显示或隐藏窗体全局热键"), QT_TRANSLATE_NOOP("GlobalHotkeys", "倒计时全局热键"),
    QT_TRANSLATE_NOOP("GlobalHotkeys", "抽取多人全局热键"), QT_TRANSLATE_NOOP("GlobalHotkeys", "撤销点名全局热键")};

} // namespace

quint16 modifierFlags(Qt::KeyboardModifiers modifiers)
{
    quint16 flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= platform::ModShift;
    if (modifiers & Qt::ControlModifier)
        flags |= platform::ModControl;
    if (modifiers & Qt::AltModifier)
        flags |= platform::ModAlt;
    return flags;
}

namespace field {

std::uint16_t keyOf(int value)
{
    return static_cast<std::uint16_t>(value & ~kModifierBits);
}

Qt::KeyboardModifiers modifiersOf(int value)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, value & kShift);
    modifiers.setFlag(Qt::ControlModifier, value & kCtrl);
    modifiers.setFlag(Qt::AltModifier, value & kAlt);
    return modifiers;
}

int bitsOfFlags(int flags)
{
    return (flags & platform::ModAlt ? kAlt : 0) | (flags & platform::ModControl ? kCtrl : 0) |
           (flags & platform::ModShift ? kShift : 0);
}

KeyCombination hotKeyOf(int value)
{
    return {keyOf(value), modifierFlags(modifiersOf(value))};
}

int valueOf(KeyCombination hotkey)
{
    // Ctrl + F4 is 0x73 | 0x4000 = 0x4073. The key must stay clear of kModifierBits, or keyOf
    // could not get it back.
    return hotkey.key | bitsOfFlags(hotkey.modifiers);
}

QString textOf(int value)
{
    if (value == 0)
        //: No key combination set
        return QCoreApplication::translate("GlobalHotkeys", "无");
    QStringList parts;
    if (value & kCtrl)
        parts.append(QStringLiteral("Ctrl"));
    if (value & kAlt)
        parts.append(QStringLiteral("Alt"));
    if (value & kShift)
        parts.append(QStringLiteral("Shift"));
    parts.append(virtualKeyName(keyOf(value)));
    return parts.join(QStringLiteral(" + "));
}

} // namespace field

QString hotKeyLabel(int n)
{
    return QCoreApplication::translate("GlobalHotkeys", kLabels[n - 1]);
}

std::optional<int> sharedWithLower(const HotKeyCombinations &hotkeys, int n)
{
    const KeyCombination &hotkey = hotkeys[std::size_t(n - 1)];
    if (hotkey.key == 0)
        return std::nullopt;
    // The range stops before hotkey n itself, which would otherwise match; for n = 1 it is empty.
    const auto lower = std::find(hotkeys.begin(), hotkeys.begin() + (n - 1), hotkey);
    if (lower == hotkeys.begin() + (n - 1))
        return std::nullopt;
    return static_cast<int>(lower - hotkeys.begin()) + 1;
}

std::optional<std::pair<int, int>> sharedCombination(const HotKeyCombinations &hotkeys)
{
    // The smallest higher number decides: if 2 and 5 share one combination and 3 and 4 another,
    // the result is {3, 4}.
    for (int second = 2; second <= kHotKeyCount; ++second) {
        if (const std::optional<int> first = sharedWithLower(hotkeys, second))
            return std::pair{*first, second};
    }
    return std::nullopt;
}

} // namespace hotkeys
