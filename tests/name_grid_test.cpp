// The grid that shows the names of a pick: every name whole in its cell,
// the cells inside the name area and apart, the type as large as fits.
#include "app/name_grid.h"
#include "app/name_text.h"

#include <QFontMetricsF>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

QStringList namesOf(int count, const QString &longest)
{
    QStringList names{longest};
    for (int i = 1; i < count; ++i)
        names.append(QStringLiteral("王%1").arg(i));
    return names;
}

// A font's size in the unit it was given in: points, or pixels.
qreal sizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// The name font at 60 points, and at 80 pixels as a negative labelfontsize
// gives it.
QList<QFont> nameFonts()
{
    QFont points(QStringLiteral("Sans"));
    points.setPointSize(60);
    points.setBold(true);
    QFont pixels = points;
    pixels.setPixelSize(80);
    return {points, pixels};
}

} // namespace

TEST(NameGrid, EveryNameFitsItsCellInsideTheArea)
{
    const struct
    {
        int count;
        QSize area;
        QString longest;
    } cases[] = {
        {2, {473, 149}, "欧阳娜娜"}, {4, {473, 149}, "张三"},     {4, {473, 149}, "Alexander Hamilton"},
        {6, {473, 149}, "司马相如"}, {12, {800, 400}, "李四"},    {4, {160, 60}, "欧阳娜娜"},
        {3, {150, 600}, "赵六"},     {30, {1280, 800}, "诸葛亮"}, {2, {40, 20}, "王五"},
    };
    for (const QFont &font : nameFonts()) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.area.width()) + "x" +
                         std::to_string(c.area.height()) + " at " + font.toString().toStdString());
            const QStringList names = namesOf(c.count, c.longest);
            const NameGrid grid = layoutNameGrid(names, c.area, font);
            EXPECT_GE(grid.columns * grid.rows, c.count);
            EXPECT_LT(grid.columns * grid.rows - c.count, grid.columns) << "no empty row";
            EXPECT_EQ(grid.font.pixelSize() > 0, font.pixelSize() > 0) << "the name font's unit";
            EXPECT_LE(sizeOf(grid.font), sizeOf(font));
            EXPECT_TRUE(grid.font.bold() && grid.font.family() == font.family());
            const QFontMetricsF metrics(grid.font);
            QRegion covered;
            for (int i = 0; i < c.count; ++i) {
                const QRect cell = grid.cell(i, c.area);
                EXPECT_TRUE(QRect(QPoint(0, 0), c.area).adjusted(-1, -1, 1, 1).contains(cell)) << i;
                EXPECT_FALSE(covered.intersects(cell.adjusted(1, 1, -1, -1))) << "cells overlap at " << i;
                covered += cell;
                if (sizeOf(grid.font) > 1) {
                    EXPECT_LE(metrics.horizontalAdvance(names[i]), cell.width()) << i;
                    // The line as it is laid out and drawn, in whichever
                    // faces hold its characters (not the name font's own
                    // line height, which on Windows is another face's).
                    EXPECT_LE(textExtent({names[i]}, grid.font).height(), cell.height()) << i;
                }
            }
        }
    }
}

// With room, the type is the name font's; the grid is the one with the
// largest type, and a last row of fewer names sits in the middle.
TEST(NameGrid, LargestTypeAndACentredLastRow)
{
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(12);
    const NameGrid roomy = layoutNameGrid({"甲", "乙", "丙", "丁"}, {800, 400}, font);
    EXPECT_EQ(roomy.font.pointSizeF(), 12);

    font.setPointSize(200);
    const NameGrid wide = layoutNameGrid({"甲", "乙", "丙"}, {900, 300}, font);
    EXPECT_EQ(wide.columns, 3) << "three in a row use a wide area best";
    const NameGrid square = layoutNameGrid({"甲", "乙", "丙"}, {400, 400}, font);
    ASSERT_EQ(square.columns, 2);
    ASSERT_EQ(square.rows, 2);
    EXPECT_NEAR(square.cell(2, {400, 400}).center().x(), 200, 1) << "the third name centred under the first two";
}

// A pick of four in the window's first size: two rows of two, in type as
// large as fits, whether the name font is sized in points or in pixels.
TEST(NameGrid, APickOfFourFillsTheWindowInEitherUnit)
{
    for (const QFont &font : nameFonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        const NameGrid grid = layoutNameGrid({"欧阳娜娜", "王五", "李四", "张三"}, {473, 149}, font);
        EXPECT_EQ(grid.columns, 2);
        EXPECT_EQ(grid.rows, 2);
        EXPECT_GT(QFontMetricsF(grid.font).height(), 149 / 2 * 0.6) << "the rows nearly filled";
    }
}
