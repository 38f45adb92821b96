#include "dialogs/hotkey_edit.h"

#include "hotkeys/hot_key.h"
#include "hotkeys/typed_hot_key.h"
#include "hotkeys/virtual_keys.h"

#include <QAction>
#include <QKeyEvent>

HotKeyEdit::HotKeyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Only keys set it: no pasting, no typing into the text.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleDescription(tr("按下组合键设置热键；单独按 Backspace 或 Delete 清除（设为无）"));
    // Every key pressed in the field becomes a combination, so the way back
    // to no hotkey is a button of its own as well as Backspace or Delete.
    m_clearAction = new QAction(tr("清除"), this);
    m_clearAction->setObjectName(QStringLiteral("clearHotKey"));
    m_clearAction->setToolTip(tr("清除热键（设为无）"));
    connect(m_clearAction, &QAction::triggered, this, [this] { setValue(0); });
    setValue(0);
}

void HotKeyEdit::setValue(int value)
{
    m_value = value;
    setText(hotkeys::field::textOf(value));
    m_clearAction->setEnabled(value != 0);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const bool alone =
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (alone && event->key() == Qt::Key_Escape) {
        event->ignore(); // the dialog's: it closes
        return;
    }
    if (alone && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        setValue(0);
        emit noted(QString());
        return;
    }
    const std::optional<std::uint16_t> vk = virtualKeyOf(event->key(), event->modifiers());
    if (!vk)
        return; // a modifier on its own, or a key without a code
    const int value =
        hotkeys::typedFieldValue(*vk, hotkeys::field::bitsOfFlags(hotkeys::modifierFlags(event->modifiers())));
    if (const std::optional<QString> refusal = hotkeys::refusalOf(value)) {
        emit noted(*refusal);
        return;
    }
    setValue(value);
    emit noted(QString());
}
