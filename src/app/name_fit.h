#pragma once

#include <QList>
#include <QSizeF>

// The arithmetic of the called name's size: how much the window's size
// enlarges the chosen type, the room a name has inside the window, and how
// much a name must shrink, on one line or two, to show whole. Sizes are the
// extents of text at the wanted type; a share is the factor the type is
// multiplied by.
namespace namefit {

// The type's factor in a window of this size, against the window the chosen
// size is meant for: the smaller of the two ratios, so that the name keeps
// fitting the way it fits there.
qreal windowScale(QSizeF window, QSizeF designed);

// The room for the name: the area less a margin on each side, so that the
// name never touches the window's edge.
QSizeF roomFor(QSizeF area);

// The largest share, at most 1, at which text of this extent fits the room;
// 0 when there is no room.
qreal fittingShare(QSizeF extent, QSizeF room);

// A name on one line, or broken at one of its spaces onto two.
struct Lines
{
    int breakAt = -1; // index into the breaks offered; -1 for one line
    qreal share = 1; // of the wanted type
};

// One line while the name is readable so, at kReadableShare of the wanted
// type or more; otherwise two lines where that makes the type larger, broken
// where it is largest. twoLines holds the extent of the name broken at each
// of its spaces.
Lines chooseLines(QSizeF oneLine, const QList<QSizeF> &twoLines, QSizeF room);

inline constexpr qreal kReadableShare = 0.7;

} // namespace namefit
