#include "app/name_grid.h"

#include "app/name_text.h"

#include <algorithm>

namespace {

constexpr qreal kCellMargin = 4; // pixels on each side of a name

// What the largest name of all takes on one line: the widest's width, the
// tallest's height.
QSizeF cellExtent(const QStringList &names, const QFont &font)
{
    QSizeF largest;
    for (const QString &name : names)
        largest = largest.expandedTo(textExtent({name}, font));
    return largest;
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
        const QFont fitted = fittedFont(font, cell, [&names](const QFont &f) { return cellExtent(names, f); });
        if (fontSize(fitted) > bestSize) {
            bestSize = fontSize(fitted);
            best = {count, columns, rows, fitted};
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
