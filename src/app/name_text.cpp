#include "app/name_text.h"

#include "app/name_fit.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A step down when text measured in a smaller font still does not fit: type
// does not shrink exactly in proportion, glyphs snap to whole pixels.
constexpr qreal kStepDown = 0.97;
constexpr int kMostSteps = 30;

// The weight a face is made in (its OS/2 table's usWeightClass); 0 when it
// does not say.
int faceWeight(const QRawFont &face)
{
    const QByteArray table = face.fontTable("OS/2");
    if (table.size() < 6)
        return 0;
    return qFromBigEndian<quint16>(table.constData() + 4);
}

// FreeType widens a glyph by a 24th of the type's size when it makes a bold
// of a regular face; a pen that wide puts half of it on each side.
constexpr qreal kBoldStrength = 1.0 / 24;

// The regular face of a glyph run's family, whose outlines no system has
// widened, when the run wants bold that its face lacks.
std::optional<QRawFont> faceToEmbolden(const QFont &font, const QRawFont &face)
{
    if (font.weight() < QFont::DemiBold)
        return std::nullopt;
    const int weight = faceWeight(face);
    if (weight == 0 || weight >= QFont::DemiBold)
        return std::nullopt;
    QFont regular(face.familyName());
    regular.setPixelSize(std::max(1, qRound(face.pixelSize())));
    regular.setWeight(QFont::Normal);
    regular.setStyle(font.style());
    regular.setStyleStrategy(QFont::NoFontMerging);
    QRawFont plain = QRawFont::fromFont(regular);
    // The same face, whose glyphs the run's numbers name; its family may be
    // named in another language.
    if (!plain.isValid() || plain.fontTable("head") != face.fontTable("head"))
        return std::nullopt;
    plain.setPixelSize(face.pixelSize());
    return plain;
}

void drawRun(QPainter &painter, QPointF origin, const QGlyphRun &run, const QFont &font)
{
    const QRawFont face = run.rawFont();
    const std::optional<QRawFont> plain = faceToEmbolden(font, face);
    if (!plain) {
        painter.drawGlyphRun(origin, run);
        return;
    }
    QPainterPath outlines;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        outlines.addPath(plain->pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    const QColor color = painter.pen().color();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, font.styleStrategy() != QFont::NoAntialias);
    painter.setPen(QPen(color, face.pixelSize() * kBoldStrength, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(color);
    painter.drawPath(outlines);
    painter.restore();
}

// One line laid out at the origin, not wrapped.
std::unique_ptr<QTextLayout> layOut(const QString &text, const QFont &font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

} // namespace

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont withFontSize(QFont font, qreal size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(size)));
    else
        font.setPointSizeF(std::max(qreal(1), size));
    return font;
}

QSizeF textExtent(const QStringList &lines, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QSizeF extent;
    for (const QString &line : lines) {
        const std::unique_ptr<QTextLayout> layout = layOut(line, font);
        const QTextLine laidOut = layout->lineAt(0);
        extent.setWidth(std::max({extent.width(), laidOut.naturalTextWidth(), metrics.boundingRect(line).width()}));
        extent.setHeight(extent.height() + laidOut.height());
    }
    return extent;
}

QFont fittedFont(const QFont &font, QSizeF room, const std::function<QSizeF(const QFont &)> &extentAt)
{
    // Text grows nearly in proportion to its type: one measure gives the
    // size to try first.
    qreal share = namefit::fittingShare(extentAt(font), room);
    if (share >= 1)
        return font;
    QFont fitted = withFontSize(font, fontSize(font) * share);
    for (int step = 0; step < kMostSteps && fontSize(fitted) > 1; ++step) {
        if (namefit::fittingShare(extentAt(fitted), room) >= 1)
            break;
        share *= kStepDown;
        fitted = withFontSize(font, fontSize(font) * share);
    }
    return fitted;
}

FittedName fitName(const QString &name, const QFont &font, QSizeF area)
{
    const QSizeF room = namefit::roomFor(area);
    QList<QStringList> broken;
    QList<QSizeF> brokenExtents;
    for (qsizetype at = name.indexOf(u' '); at >= 0; at = name.indexOf(u' ', at + 1)) {
        const QStringList lines{name.left(at).trimmed(), name.mid(at + 1).trimmed()};
        if (lines[0].isEmpty() || lines[1].isEmpty())
            continue;
        broken.append(lines);
        brokenExtents.append(textExtent(lines, font));
    }
    const namefit::Lines choice = namefit::chooseLines(textExtent({name}, font), brokenExtents, room);
    FittedName fitted{choice.breakAt < 0 ? QStringList{name} : broken[choice.breakAt], font};
    fitted.font = fittedFont(font, room, [&fitted](const QFont &f) { return textExtent(fitted.lines, f); });
    return fitted;
}

void drawLines(QPainter &painter, const QRectF &box, const QStringList &lines, const QFont &font)
{
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal height = 0;
    for (const QString &line : lines) {
        layouts.push_back(layOut(line, font));
        height += layouts.back()->lineAt(0).height();
    }
    qreal top = box.center().y() - height / 2;
    for (const std::unique_ptr<QTextLayout> &layout : layouts) {
        const QTextLine line = layout->lineAt(0);
        const QPointF origin(box.center().x() - line.naturalTextWidth() / 2, top);
        for (const QGlyphRun &run : layout->glyphRuns())
            drawRun(painter, origin, run, font);
        top += line.height();
    }
}
