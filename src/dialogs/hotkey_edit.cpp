#include "dialogs/hotkey_edit.h"

#include "dialogs/virtual_keys.h"

#include <QKeyEvent>

HotKeyEdit::HotKeyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Only keys set it: no pasting, no typing into the text.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValue(0);
}

void HotKeyEdit::setValue(int value)
{
    m_value = value;
    setText(textOf(value));
}

std::uint16_t HotKeyEdit::keyOf(int value)
{
    return static_cast<std::uint16_t>(value & ~kModifierBits);
}

Qt::KeyboardModifiers HotKeyEdit::modifiersOf(int value)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, value & kShift);
    modifiers.setFlag(Qt::ControlModifier, value & kCtrl);
    modifiers.setFlag(Qt::AltModifier, value & kAlt);
    return modifiers;
}

int HotKeyEdit::bitsOfFlags(int flags)
{
    return (flags & 1 ? kAlt : 0) | (flags & 2 ? kCtrl : 0) | (flags & 4 ? kShift : 0);
}

QString HotKeyEdit::textOf(int value)
{
    if (value == 0)
        return QStringLiteral("无");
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

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<std::uint16_t> vk = virtualKeyOf(event->key(), event->modifiers());
    if (!vk)
        return; // a modifier on its own, or a key without a code
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int bits = (modifiers & Qt::ShiftModifier ? kShift : 0) | (modifiers & Qt::ControlModifier ? kCtrl : 0)
               | (modifiers & Qt::AltModifier ? kAlt : 0);
    if (!(bits & (kCtrl | kAlt)))
        bits |= kAlt;
    setValue(*vk | bits);
}
