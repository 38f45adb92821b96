// The called name's size: the window's factor, the room inside the margins,
// the share of the type that fits, one line or two; then real names in real
// fonts, fitted and drawn, bold also in a face without a bold of its own.
#include "app/name_fit.h"
#include "app/name_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const QSizeF kDesigned(473, 149);

std::string sizeText(QSizeF s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

} // namespace

TEST(NameFit, WindowScaleIsTheSmallerRatio)
{
    const struct
    {
        QSizeF window;
        qreal scale;
    } cases[] = {
        {kDesigned, 1},   {{946, 298}, 2}, {{946, 149}, 1}, {{473, 298}, 1},         {{236.5, 149}, 0.5},
        {{1892, 447}, 3}, {{0, 0}, 1},     {{-5, 100}, 1},  {{473 * 1.5, 298}, 1.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(sizeText(c.window));
        EXPECT_DOUBLE_EQ(namefit::windowScale(c.window, kDesigned), c.scale);
    }
    EXPECT_EQ(namefit::windowScale({946, 298}, QSizeF()), 1) << "no designed size";
}

TEST(NameFit, RoomLeavesAMarginOnEachSide)
{
    const QSizeF room = namefit::roomFor(kDesigned);
    EXPECT_LT(room.width(), 473 - 2 * 15);
    EXPECT_GT(room.width(), 473 - 2 * 25);
    EXPECT_LT(room.height(), 149 - 2 * 4);
    EXPECT_DOUBLE_EQ(namefit::roomFor({946, 298}).width(), 2 * room.width()) << "the margin grows with the window";
}

TEST(NameFit, FittingShare)
{
    const struct
    {
        QSizeF extent;
        QSizeF room;
        qreal share;
    } cases[] = {
        {{100, 50}, {200, 100}, 1}, // room to spare: never larger than wanted
        {{200, 100}, {200, 100}, 1}, // exactly
        {{400, 50}, {200, 100}, 0.5}, // too wide
        {{100, 400}, {200, 100}, 0.25}, // too high
        {{400, 300}, {200, 100}, 1.0 / 3}, // both: the tighter
        {{0, 0}, {200, 100}, 1}, // nothing to show
        {{100, 50}, {0, 100}, 0}, // no room
        {{100, 50}, {200, -1}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(sizeText(c.extent) + " in " + sizeText(c.room));
        EXPECT_DOUBLE_EQ(namefit::fittingShare(c.extent, c.room), c.share);
    }
}

TEST(NameFit, OneLineWhileReadableElseTheLargerOfTwo)
{
    const QSizeF room(400, 120);
    const struct
    {
        const char *what;
        QSizeF oneLine;
        QList<QSizeF> twoLines;
        int breakAt;
        qreal share;
    } cases[] = {
        {"fits", {300, 60}, {{160, 120}}, -1, 1},
        {"a little small on one line", {500, 60}, {{260, 120}}, -1, 0.8},
        {"readable just so", {400 / namefit::kReadableShare, 60}, {{300, 120}}, -1, namefit::kReadableShare},
        {"too small on one line: two", {800, 60}, {{420, 120}}, 0, 400 / 420.0},
        {"the break that gives the larger type", {800, 60}, {{600, 120}, {440, 120}, {500, 120}}, 1, 400 / 440.0},
        {"two lines no larger: one", {800, 60}, {{800, 120}}, -1, 0.5},
        {"no space to break at", {800, 60}, {}, -1, 0.5},
        {"two lines limited by the height", {1000, 100}, {{500, 200}}, 0, 0.6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const namefit::Lines lines = namefit::chooseLines(c.oneLine, c.twoLines, room);
        EXPECT_EQ(lines.breakAt, c.breakAt);
        EXPECT_DOUBLE_EQ(lines.share, c.share);
    }
}

namespace {

// The name's font as a fresh start gives it: 60 points, bold, in a face the
// system substitutes.
QFont nameFont(int points = 60)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

} // namespace

// Real names in the first window: whole inside the margins, as large as the
// chosen type where they fit, smaller where not, on two lines only when one
// line would be too small.
TEST(NameText, EveryNameFitsWholeInsideTheMargins)
{
    const struct
    {
        QString name;
        QSizeF area;
        int points;
        int lines;
        bool chosenSize;
    } cases[] = {
        {"Ava", kDesigned, 60, 1, true},
        {"ready", kDesigned, 60, 1, true},
        {"张三", kDesigned, 60, 1, true},
        {"Olivia Brown", kDesigned, 60, 1, false},
        {"欧阳娜娜娜娜", kDesigned, 60, 1, false},
        {"Alexander Hamilton", kDesigned, 60, 2, false},
        {"Maria del Carmen Fernández", kDesigned, 60, 2, false},
        {"Alexander Hamilton", {946, 298}, 60, 1, true},
        {"Alexander Hamilton", {946, 298}, 120, 2, false},
        {"Alexander Hamilton", {1400, 149}, 60, 1, true},
        {" Olivia  Brown ", {200, 149}, 60, 2, false},
        {"爱新觉罗·溥仪", {200, 80}, 60, 1, false},
        {"Ava", {30, 12}, 60, 1, false},
        {"Ava", kDesigned, 24, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " in " + sizeText(c.area) + " at " + std::to_string(c.points));
        const QFont font = nameFont(c.points);
        const FittedName fitted = fitName(c.name, font, c.area);
        EXPECT_EQ(fitted.lines.size(), c.lines);
        EXPECT_EQ(fitted.lines.join(u' ').simplified(), c.name.simplified());
        EXPECT_TRUE(fitted.font.bold() && fitted.font.family() == font.family());
        EXPECT_LE(fitted.font.pointSizeF(), font.pointSizeF());
        EXPECT_EQ(fitted.font.pointSizeF() == font.pointSizeF(), c.chosenSize) << fitted.font.pointSizeF();
        const QSizeF extent = textExtent(fitted.lines, fitted.font);
        const QSizeF room = namefit::roomFor(c.area);
        if (fitted.font.pointSizeF() > 1) {
            EXPECT_LE(extent.width(), room.width());
            EXPECT_LE(extent.height(), room.height());
        }
        if (!c.chosenSize && c.area.width() > 100) {
            EXPECT_GT(std::max(extent.width() / room.width(), extent.height() / room.height()), 0.9)
                << "as large as fits, or nearly";
        }
    }
}

// A name font sized in pixels (a negative labelfontsize) stays in pixels.
TEST(NameText, PixelSizedFontStaysInPixels)
{
    QFont font = nameFont();
    font.setPixelSize(80);
    const FittedName fitted = fitName("欧阳娜娜娜娜", font, kDesigned);
    EXPECT_GT(fitted.font.pixelSize(), 0);
    EXPECT_LT(fitted.font.pixelSize(), 80);
    EXPECT_LE(textExtent(fitted.lines, fitted.font).width(), namefit::roomFor(kDesigned).width());
}

namespace {

// The amount of ink, white on black, of a text drawn as the name is.
double inkOf(const QString &text, const QFont &font)
{
    QImage image(QSize(8, 2) * QFontMetricsF(font).height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setPen(Qt::white);
        drawLines(painter, image.rect(), {text}, font);
    }
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) / 255.0;
    }
    return ink;
}

// Whether the text is drawn in a face made in no bold of its own.
bool faceHasNoBold(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && !runs.first().rawFont().styleName().contains(QStringLiteral("Bold"));
}

} // namespace

// Bold has more ink than regular at every size, large type too, where Qt
// draws outlines and leaves a face without a bold cut thin; in a face with a
// bold of its own, the bold is the face's.
TEST(NameText, BoldIsBoldAtEverySize)
{
    const struct
    {
        QString name;
        QString family;
    } cases[] = {{"欧阳娜娜", "宋体"}, {"Olivia", "DejaVu Sans"}};
    for (const auto &[name, family] : cases) {
        for (const int pixels : {30, 63, 80, 160}) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(pixels) + " pixels");
            QFont bold = nameFont();
            bold.setFamily(family);
            bold.setPixelSize(pixels);
            QFont regular = bold;
            regular.setBold(false);
            EXPECT_GT(inkOf(name, bold), 1.3 * inkOf(name, regular));
            if (name == QStringLiteral("欧阳娜娜") && !faceHasNoBold(name, bold))
                ADD_FAILURE() << "the system has a bold Chinese face: the case of none is not tried";
        }
    }
}
