#pragma once

#include <QLineEdit>

class QAction;

// The options dialog's hotkey field. Its value is hotkeys::field's (a
// virtual-key code plus modifier bits); it shows as a
// Windows user reads it ("F4", "Ctrl + F4", "Alt + Shift + F5"). Keys are
// taken as hotkeys::typedFieldValue says (a function key as pressed, another
// key alone with Alt added); a combination that programs commonly use is
// refused and the field keeps its key. Esc and Tab keep their meaning in the
// dialog. A value the program sets is shown as it is. Backspace or Delete
// alone, or clearAction() (清除, enabled while the field holds a key, for a
// button beside the field), turns the hotkey off ("无").
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HotKeyEdit(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    QAction *clearAction() const { return m_clearAction; }

signals:
    // After each key pressed in the field: why it was refused, or empty
    // when it was taken.
    void noted(const QString &note);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_value = 0;
    QAction *m_clearAction = nullptr;
};
