// The called name as the X server shows it: whole inside the window with a
// margin at the default font, in the opaque and the transparent window,
// larger in a larger window, and a Chinese name bold.
#include "desktop/x11_probe.h"
#include "support/main_window_fixture.h"

#include <QTest>

#include <string>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0); // the name area's background at first

// The box of the pixels on screen, within the window's client area, that are
// not the name area's background: the ink of what it shows.
QRect inkOnScreen(const MainWindow &w)
{
    const QImage shot = x11::screenshot(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
    QRect ink;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != kBlack)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// How much of the name's colour the screen shows in the window: the green
// of every pixel, as a count of full-green pixels.
double greenOnScreen(const MainWindow &w)
{
    const QImage shot = x11::screenshot(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
    double green = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            green += qGreen(shot.pixel(x, y)) / 255.0;
    }
    return green;
}

std::string describe(const QRect &r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

class NameSizeDesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (!x11::available())
            GTEST_SKIP() << "DISPLAY is unset: the name's size is read from a real X server";
    }

    // The window at 200,150 in the given size and mode, over a list called in
    // order.
    MainWindow &show(QSize size, const QByteArray &more, const QStringList &names)
    {
        window.reset();
        MainWindow &w =
            start("[set]\nformleft=200\nformtop=150\nshunxu=1\nformwidth=" + QByteArray::number(size.width()) +
                      "\nformheight=" + QByteArray::number(size.height()) + "\n" + more,
                  (names.join('\n') + '\n').toUtf8());
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameLabel(w)->size() == size; }));
        return w;
    }

    // What the screen shows once it has settled: the same twice in a row,
    // something, and not what it showed before. Within a second.
    static QRect settledInk(const MainWindow &w, const QRect &before = QRect())
    {
        QRect last;
        for (int tries = 0; tries < 40; ++tries) {
            QTest::qWait(25);
            const QRect ink = inkOnScreen(w);
            if (ink == last && !ink.isEmpty() && ink != before)
                return ink;
            last = ink;
        }
        return last;
    }

    // What the screen shows of the next name.
    static QRect callAndMeasure(MainWindow &w, const QRect &before)
    {
        w.callName();
        return settledInk(w, before);
    }
};

// The names that were cut off or touched the edges: inside the window, with
// a margin on each side, and centred.
TEST_F(NameSizeDesktopTest, LongNamesShowWholeWithAMargin)
{
    const QStringList names{"Olivia Brown", "欧阳娜娜娜娜", "Alexander Hamilton", "Ava"};
    for (const QByteArray &mode : {QByteArray(), QByteArray("FormTransparent=1\n")}) {
        SCOPED_TRACE(mode.isEmpty() ? "opaque" : "transparent");
        MainWindow &w = show({473, 149}, mode, names);
        QRect before = settledInk(w);
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            const QRect ink = callAndMeasure(w, before);
            ASSERT_EQ(Drive::nameText(w), name);
            RecordProperty(name.toStdString() + (mode.isEmpty() ? "" : " transparent"), describe(ink));
            EXPECT_GE(ink.left(), 10) << describe(ink);
            EXPECT_LE(ink.right(), w.width() - 1 - 10) << describe(ink);
            EXPECT_GE(ink.top(), 3) << describe(ink);
            EXPECT_LE(ink.bottom(), w.height() - 1 - 3) << describe(ink);
            EXPECT_LE(std::abs(ink.center().x() - w.width() / 2), 8) << describe(ink);
            if (name != "Ava") {
                EXPECT_GT(ink.width(), w.width() * 0.7) << "as large as fits: " << describe(ink);
            }
            if (!mode.isEmpty()) {
                const QRect shape = x11::boundingShape(w).boundingRect();
                EXPECT_TRUE(shape.adjusted(-1, -1, 1, 1).contains(ink)) << "the shape follows the name";
                EXPECT_GE(shape.left(), 10) << describe(shape);
                EXPECT_LE(shape.right(), w.width() - 1 - 10) << describe(shape);
            }
            before = ink;
        }
    }
}

// Made twice as wide and high, the window shows a name twice as large; with
// the option off, as large as before.
TEST_F(NameSizeDesktopTest, TheNameGrowsWithTheWindow)
{
    const QStringList names{"Ava", "欧阳娜娜"};
    const auto heights = [&](QSize size, const QByteArray &more) {
        MainWindow &w = show(size, more, names);
        QList<int> measured;
        QRect before = settledInk(w);
        for (const QString &name : names) {
            const QRect ink = callAndMeasure(w, before);
            EXPECT_EQ(Drive::nameText(w), name);
            EXPECT_TRUE(QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3).contains(ink)) << describe(ink);
            measured.append(ink.height());
            before = ink;
        }
        return measured;
    };
    const QList<int> designed = heights({473, 149}, {});
    const QList<int> twice = heights({946, 298}, {});
    const QList<int> notGrowing = heights({946, 298}, "labelfontscale=0\n");
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        RecordProperty(names[i].toStdString() + " heights", std::to_string(designed[i]) + " " +
                                                                std::to_string(twice[i]) + " " +
                                                                std::to_string(notGrowing[i]));
        EXPECT_GE(twice[i], 1.6 * designed[i]) << designed[i] << " then " << twice[i];
        EXPECT_LE(std::abs(notGrowing[i] - designed[i]), 2) << designed[i] << " then " << notGrowing[i];
    }
}

// A Chinese name in the bold name font has clearly more ink than in the same
// font made regular, at the default size and in a window twice as large.
TEST_F(NameSizeDesktopTest, ChineseNamesAreBold)
{
    for (const QSize size : {QSize(473, 149), QSize(946, 298)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        MainWindow &w = show(size, {}, {"欧阳娜娜"});
        callAndMeasure(w, settledInk(w));
        const double bold = greenOnScreen(w);
        NameFont &type = w.optionsDialogContext().nameFont;
        QFont regular = type.nameFont();
        ASSERT_TRUE(regular.bold());
        regular.setBold(false);
        type.setNameFont(regular);
        double thin = bold;
        (void)QTest::qWaitFor([&] { return (thin = greenOnScreen(w)) < bold; }, 1000);
        RecordProperty("ink " + std::to_string(size.width()), std::to_string(bold) + " " + std::to_string(thin));
        EXPECT_GT(bold, 1.3 * thin);
    }
}

} // namespace
