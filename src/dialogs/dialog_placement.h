#pragma once

#include <QRect>

class QWidget;

// Where a dialog opens: where the teacher is looking, which with a projector
// beside the laptop may be either screen.

// A frame of `size` centred over `owner`, then moved wholly into `area` (the
// owner's screen's work area) where it would cross an edge; against the
// area's top-left corner when it is larger than the area.
QRect centredWithin(const QRect &owner, const QSize &size, const QRect &area);

// Places `dialog` so over `owner`, on the screen that shows the owner's
// middle, before the dialog shows (Qt then keeps the place).
void placeOver(QWidget &dialog, const QWidget &owner);
