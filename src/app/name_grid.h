#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

// Several names shown at once: a grid of equal cells that fills the area,
// with the largest font, at most the name font, at which every name fits its
// cell whole; the font keeps the name font's unit (points, or pixels). A
// last row that is not full is centred.
struct NameGrid
{
    int count = 0;
    int columns = 1;
    int rows = 1;
    QFont font;

    // The cell of the i-th name, row by row, in an area of the given size.
    QRect cell(int i, QSize area) const;
};

NameGrid layoutNameGrid(const QStringList &names, QSize area, const QFont &font);
