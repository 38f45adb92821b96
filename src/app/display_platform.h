#pragma once

#include <QByteArray>

// On a Wayland session the program runs through XWayland (Qt's xcb
// platform): staying on top, the window shape and the key grabs work there,
// while Wayland gives a program none of them. A platform the user chose
// (QT_QPA_PLATFORM) is kept, and without an X server nothing changes.
bool shouldUseX11(const QByteArray &chosenPlatform, const QByteArray &waylandDisplay, const QByteArray &x11Display);

// Applies that choice to this process; call before the application object
// exists.
void preferX11OnWayland();

// Whether Qt will need an X server: where the user chose no platform, or
// X11 (on a Wayland session that is XWayland). A platform the user chose
// otherwise is left to Qt.
bool needsXServer(const QByteArray &chosenPlatform);

// Whether this process has no desktop to show on; call after
// preferX11OnWayland() and before the application object exists.
bool desktopMissing();

// Says in one line on standard error that there is no desktop, in the
// system's language, with an application object of its own; returns the
// exit status.
int reportNoDesktop(int argc, char *argv[]);
