#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where the main window opens and stays: on a screen that is there, with
// enough of its name area showing to drag it, under no panel.
namespace placement {

// The square of the window, in pixels, that must show on one screen for the
// window to be reachable (a smaller window must show whole).
inline constexpr int kGripSize = 40;

// A stored size brought into range: a side of 0 or less takes the designed
// size, a side longer than on every screen that of the largest screen.
QSize sizeInRange(QSize stored, QSize designed, const QList<QRect> &screens);

// The window's rectangle kept exactly while a grip of it shows within one
// of the screens (their work areas); otherwise moved onto the nearest
// screen as little as it takes, made smaller only where it does not fit.
QRect fitOnScreens(const QRect &window, const QList<QRect> &screens);

// The window's rectangle at start-up: the stored position as stored, or
// the top-left corner of the primary screen's work area when none is
// stored, then fitted onto the screens. The first work area is the
// primary screen's.
QRect startGeometry(std::optional<QPoint> storedPosition, QSize storedSize, QSize designed,
                    const QList<QRect> &workAreas);

// The work areas of the screens that are there, the primary screen's first.
QList<QRect> workAreas();

// Places the window for start-up (see startGeometry).
void placeAtStart(QWidget &window, std::optional<QPoint> storedPosition, QSize storedSize, QSize designed);

// From now on a screen that goes away (a projector unplugged) takes the
// window with it no more: it comes back onto a screen that is there.
void keepOnScreens(QWidget &window);

} // namespace placement
