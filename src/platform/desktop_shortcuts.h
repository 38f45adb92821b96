#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Keyboard shortcuts that the desktop itself binds for the program (the
// global-shortcuts portal of Wayland desktops): the program names its
// actions and proposes keys, the desktop asks the user the first time and
// delivers the presses whichever program is in front.
class DesktopShortcuts : public QObject
{
    Q_OBJECT

public:
    struct Shortcut
    {
        QString id;
        QString description; // what the desktop shows the user
        // The proposed combination, as HotKeys takes it (HotKeyModifier
        // flags and a Windows virtual-key code); the user may choose another.
        quint16 modifiers = 0;
        quint16 key = 0;
    };

    // Whether the program needs them: on a Wayland session its own hotkeys
    // (X11 key grabs through XWayland) see the keys only while an X11
    // program has the focus.
    virtual bool needed() const = 0;
    // Asks the desktop to bind the shortcuts; declined() tells when it does
    // not.
    virtual void bind(const QList<Shortcut> &shortcuts) = 0;

signals:
    // The shortcut with this id was pressed.
    void activated(const QString &id);
    // No shortcut is bound: the desktop offers no such binding, the user
    // said no, or the desktop failed.
    void declined();
};

// Whether this process runs in a Wayland session (whichever platform Qt
// uses in it).
bool waylandSession();

std::unique_ptr<DesktopShortcuts> createDesktopShortcuts();

} // namespace platform
