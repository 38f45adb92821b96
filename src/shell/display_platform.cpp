/*
 * Makes Qt use X11 (xcb) in a Wayland session that also offers an X display, unless a platform was
 * already chosen.
 */
#include "shell/display_platform.h"

#include <QtGlobal>

bool shouldUseX11(const QByteArray &chosenPlatform, const QByteArray &waylandDisplay, const QByteArray &x11Display)
{
    return chosenPlatform.isEmpty() && !waylandDisplay.isEmpty() && !x11Display.isEmpty();
}

// Must run before the application object is created, which is when Qt reads the variable.
void preferX11OnWayland()
{
#ifndef Q_OS_WIN
    if (shouldUseX11(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}
