#pragma once

#include <QLineEdit>

class QAction;

// The options dialog's hotkey field. Its value is hotkeys::field's (a
// virtual-key code plus modifier bits); it shows as a
// Windows user reads it ("F4", "Ctrl + F4", "Alt + Shift + F5"). A key typed
// alone or with Shift alone is taken with Alt added, so that a plain key
// cannot be typed; combinations with Ctrl or Alt are taken as typed. A value
// the program sets is shown as it is. Backspace or Delete alone, or
// clearAction() (清除, enabled while the field holds a key, for a button
// beside the field), turns the hotkey off ("无").
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HotKeyEdit(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    QAction *clearAction() const { return m_clearAction; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_value = 0;
    QAction *m_clearAction = nullptr;
};
