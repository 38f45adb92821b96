#include "dialogs/hotkey_edit.h"

#include "hotkeys/hot_key.h"
#include "hotkeys/virtual_keys.h"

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
    setText(hotkeys::field::textOf(value));
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<std::uint16_t> vk = virtualKeyOf(event->key(), event->modifiers());
    if (!vk)
        return; // a modifier on its own, or a key without a code
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    using namespace hotkeys::field;
    int bits = bitsOfFlags(hotkeys::modifierFlags(modifiers));
    if (!(bits & (kCtrl | kAlt)))
        bits |= kAlt;
    setValue(*vk | bits);
}
