#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QTest>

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

// Where the window's frame is on the screen now: its client area as the
// server has it, grown by the frame extents. (The program's own idea of its
// frame may date from before the manager had finished framing it.)
QRect frameGeometry(const QWidget &window);

// Waits until `read` gives an answer (a std::optional that holds one), and
// the same one in two reads a moment apart: the window manager has done with
// what it was doing. Managers frame, place and stack a new window in steps,
// KWin some time after the window shows.
template <typename Read>
bool waitUntilSteady(const Read &read)
{
    decltype(read()) before;
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QTest::qWait(100)) {
        const auto now = read();
        if (now && now == before)
            return true;
        before = now;
    }
    return false;
}

// Waits until the window manager has framed the window and stopped moving
// it, and the program has heard where it is: the frame extents set, the
// frame steady, the program's geometry that of the client area.
bool waitUntilSettled(const QWidget &window);

// The screen's pixels in a rectangle of global coordinates.
QImage screenshot(const QRect &area);

// Runs xdotool to drive the pointer; false when it fails.
bool xdotool(const QStringList &arguments);

} // namespace x11
