#include "app/name_grid.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kCellMargin = 4; // pixels on each side of a name

qreal widest(const QStringList &names, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString &name : names)
        width = std::max({width, metrics.horizontalAdvance(name), metrics.boundingRect(name).width()});
    return width;
}

bool fits(const QStringList &names, const QFont &font, QSizeF cell)
{
    return QFontMetricsF(font).height() <= cell.height() && widest(names, font) <= cell.width();
}

// A name font's size in its own unit: points, or pixels for one the
// settings file sizes in pixels (whose point size reads -1).
qreal sizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont resized(QFont font, qreal size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(size));
    else
        font.setPointSizeF(size);
    return font;
}

// The largest whole size, in the font's unit and up to the font's size, at
// which every name fits the cell; 1 when none does.
qreal fittingSize(const QStringList &names, const QFont &font, QSizeF cell)
{
    // Text grows in proportion to its size: one measure at the name font
    // gives the size to start from, then it steps down to what fits.
    const qreal scale = std::min({qreal(1), cell.width() / std::max(widest(names, font), qreal(1)),
                                  cell.height() / std::max(QFontMetricsF(font).height(), qreal(1))});
    for (qreal size = std::max(qreal(1), std::floor(sizeOf(font) * scale));; size -= 1) {
        if (size <= 1 || fits(names, resized(font, size), cell))
            return size;
    }
}

} // namespace

NameGrid layoutNameGrid(const QStringList &names, QSize area, const QFont &font)
{
    const int count = static_cast<int>(names.size());
    NameGrid best{count, 1, std::max(count, 1), font};
    qreal bestSize = -1;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        if (rows * columns - count >= columns)
            continue; // a row would stay empty: the same as fewer columns
        const QSizeF cell(area.width() / qreal(columns) - 2 * kCellMargin,
                          area.height() / qreal(rows) - 2 * kCellMargin);
        if (cell.width() <= 0 || cell.height() <= 0)
            continue;
        const qreal size = fittingSize(names, font, cell);
        if (size > bestSize) {
            bestSize = size;
            best = {count, columns, rows, resized(font, size)};
        }
    }
    return best;
}

QRect NameGrid::cell(int i, QSize area) const
{
    const int row = i / columns;
    const int column = i % columns;
    const int inRow = row == rows - 1 ? count - row * columns : columns;
    // A last row of fewer names is moved right by half the cells it lacks.
    const qreal width = area.width() / qreal(columns);
    const qreal left = (columns - inRow) * width / 2 + column * width;
    const qreal top = row * (area.height() / qreal(rows));
    return QRectF(left, top, width, area.height() / qreal(rows)).toAlignedRect();
}
