/*
 * Stateless arithmetic on sizes, without fonts or widgets; chooseLines compares the ways to break
 * a name by running fittingShare on each.
 */
#include "app/name_fit.h"

#include <algorithm>

namespace namefit {

namespace {

// Of the area's width and height, on each side.
constexpr qreal kMarginShare = 0.04;

} // namespace

qreal windowScale(QSizeF window, QSizeF designed)
{
    if (designed.isEmpty() || window.isEmpty())
        return 1;
    return std::min(window.width() / designed.width(), window.height() / designed.height());
}

QSizeF roomFor(QSizeF area)
{
    // The margin comes off twice, 8 percent in all: 500 by 150 leaves 460 by 138.
    return {area.width() * (1 - 2 * kMarginShare), area.height() * (1 - 2 * kMarginShare)};
}

qreal fittingShare(QSizeF extent, QSizeF room)
{
    if (room.width() <= 0 || room.height() <= 0)
        return 0;
    qreal share = 1;
    if (extent.width() > room.width())
        share = room.width() / extent.width();
    if (extent.height() > room.height())
        share = std::min(share, room.height() / extent.height());
    return share;
}

Lines chooseLines(QSizeF oneLine, const QList<QSizeF> &twoLines, QSizeF room)
{
    Lines best{-1, fittingShare(oneLine, room)};
    if (best.share >= kReadableShare)
        return best;
    for (int i = 0; i < twoLines.size(); ++i) {
        const qreal share = fittingShare(twoLines[i], room);
        // Strictly larger, so a tie keeps one line or the earlier break. In a room of 460 by 138,
        // 920 by 100 gets 0.5 and loses to 500 by 200, with 0.69.
        if (share > best.share)
            best = {i, share};
    }
    return best;
}

} // namespace namefit
