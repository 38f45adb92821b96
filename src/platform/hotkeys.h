#pragma once

#include <QObject>

#include <memory>

namespace platform {

// Modifier flags of a hotkey as the settings file stores them (the values
// of the Windows hotkey API).
enum HotKeyModifier : quint16
{
    ModAlt = 1,
    ModControl = 2,
    ModShift = 4,
};

// System-wide hotkeys: key combinations that reach the program whichever
// program has the keyboard focus. A combination is a Windows virtual-key
// code with HotKeyModifier flags; each backend translates it to its desktop.
// Lock keys (Num Lock, Caps Lock) never stop a combination from acting.
class HotKeys : public QObject
{
    Q_OBJECT

public:
    // False where the desktop lets no program take keys system-wide (a
    // Wayland session without X11); every registration is then refused.
    virtual bool available() const = 0;

    // Takes the combination under the identifier. False when it is refused:
    // another program holds it, this program holds it already (under any
    // identifier), or no key of the keyboard gives it.
    virtual bool registerHotKey(int id, quint16 modifiers, quint16 key) = 0;
    // Gives back a combination taken under the identifier; one not held so
    // is left alone. Several combinations may be held under one identifier.
    virtual void unregisterHotKey(int id, quint16 modifiers, quint16 key) = 0;

signals:
    // A held combination was pressed. Delivered from the event loop, never
    // from inside the desktop's event handling.
    void activated(quint16 modifiers, quint16 key);
    // A held combination could not be taken again after the keyboard changed
    // (another program holds its new keys, or no key gives it any more); it
    // is held no longer.
    void lost(quint16 modifiers, quint16 key);
};

// The X11 backend when the program runs on X11, otherwise one that is
// unavailable. Needs the application object.
std::unique_ptr<HotKeys> createHotKeys();

} // namespace platform
