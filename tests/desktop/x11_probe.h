#pragma once

#include <QImage>
#include <QRegion>
#include <QStringList>

class QWidget;

// What the X server shows of a window, asked of the server itself.
namespace x11 {

// True when the tests run on a real X server.
bool available();

// The window's bounding shape in its own coordinates; its full rectangle
// when it has no shape.
QRegion boundingShape(const QWidget &window);

// Where the window's client area is on the screen now. The window manager
// may tell the program only at the end of a move.
QPoint screenPosition(const QWidget &window);

// Left, right, top and bottom of the frame the window manager gives the
// window (_NET_FRAME_EXTENTS).
QList<int> frameExtents(const QWidget &window);

// The screen's pixels in a rectangle of global coordinates.
QImage screenshot(const QRect &area);

// Runs xdotool to drive the pointer; false when it fails.
bool xdotool(const QStringList &arguments);

} // namespace x11
