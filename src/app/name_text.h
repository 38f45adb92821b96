#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

#include <functional>

class QPainter;
class QRectF;

// Names measured, fitted and drawn in the name's type.

// A font's size in its own unit: points, or pixels for one the settings
// file sizes in pixels (whose point size reads -1).
qreal fontSize(const QFont &font);
// The font at another size in the same unit; never below 1.
QFont withFontSize(QFont font, qreal size);

// What lines of text take, one under the other: the widest line's width,
// ink or advance whichever is wider, and the lines' height.
QSizeF textExtent(const QStringList &lines, const QFont &font);

// The largest font, at most the given one and in its unit, at which text
// fits the room; extentAt measures the text in a font.
QFont fittedFont(const QFont &font, QSizeF room, const std::function<QSizeF(const QFont &)> &extentAt);

// A called name as it shows in an area: whole, on one line or broken at a
// space onto two, in the font or as much smaller as that takes.
struct FittedName
{
    QStringList lines;
    QFont font;
};
FittedName fitName(const QString &name, const QFont &font, QSizeF area);

// Draws the lines centred in the box in the painter's pen. A bold font is
// drawn bold also in a face that has no bold of its own (the Chinese faces
// most systems have): its glyphs are drawn with their outlines widened.
// Qt widens them itself only in type small enough for its glyph cache.
void drawLines(QPainter &painter, const QRectF &box, const QStringList &lines, const QFont &font);
