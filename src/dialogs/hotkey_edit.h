#pragma once

#include <QLineEdit>

#include <cstdint>

// The settings dialog's hotkey field. Its value is a virtual-key code plus
// 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt; it shows as a
// Windows user reads it ("F4", "Ctrl + F4", "Alt + Shift + F5"). A key typed
// alone or with Shift alone is taken with Alt added, so that a plain key
// cannot be typed; combinations with Ctrl or Alt are taken as typed. A value
// the program sets is shown as it is.
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kShift = 0x2000;
    static constexpr int kCtrl = 0x4000;
    static constexpr int kAlt = 0x8000;
    static constexpr int kModifierBits = kShift | kCtrl | kAlt;

    explicit HotKeyEdit(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);

    // The key code without the modifier bits, and the modifier bits as Qt's.
    static std::uint16_t keyOf(int value);
    static Qt::KeyboardModifiers modifiersOf(int value);
    // The modifier flags of the settings file (Alt 1, Ctrl 2, Shift 4) as
    // modifier bits.
    static int bitsOfFlags(int flags);
    static QString textOf(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_value = 0;
};
