/*
 * Draws one row per bar: the name right-aligned, a bar scaled to the largest count, then the
 * count. setBars stores the rows and their largest count, from which the column widths, size hints
 * and barRect are worked out anew at each call, so a changed font or width needs no stored layout
 * put right. paintEvent takes its bars from barRect.
 */
#include "dialogs/call_chart.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6; // between the name, the bar and the count

} // namespace

CallChart::CallChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("callChart"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CallChart::setBars(QList<Bar> bars)
{
    m_bars = std::move(bars);
    m_largest = 0;
    for (const Bar &bar : m_bars)
        m_largest = std::max(m_largest, bar.count);
    // The size hints depend on the number of rows and the widest name, so the layout must ask for
    // them again; update alone would only repaint.
    updateGeometry();
    update();
}

int CallChart::rowHeight() const
{
    return fontMetrics().height() * 3 / 2;
}

int CallChart::nameWidth() const
{
    int width = 0;
    for (const Bar &bar : m_bars)
        width = std::max(width, fontMetrics().horizontalAdvance(bar.name));
    return width;
}

int CallChart::countWidth() const
{
    return fontMetrics().horizontalAdvance(QString::number(std::max<qint64>(m_largest, 0)));
}

QRect CallChart::barRect(qsizetype i) const
{
    const qint64 count = m_bars[i].count;
    // Past this check m_largest is at least count, hence above zero, and the division below is
    // sound.
    if (count <= 0)
        return {};
    const int left = kMargin + nameWidth() + kGap;
    const int room = std::max(1, width() - left - kGap - countWidth() - kMargin);
    // With 200 pixels of room and a largest count of 12, a count of 3 gets 50 pixels; a tiny share
    // still shows as one pixel.
    const int length = std::max(1, int(double(room) * double(count) / double(m_largest)));
    const int row = rowHeight();
    // In a row of 24 pixels the bar starts 4 down and is 16 high, leaving 4 below.
    return {left, kMargin + int(i) * row + row / 6, length, row - row / 3};
}

QSize CallChart::sizeHint() const
{
    return {kMargin + nameWidth() + kGap + 200 + kGap + countWidth() + kMargin, minimumSizeHint().height()};
}

// Every row's full height, so that a scroll area scrolls a large class;
// the width shrinks with the bars.
QSize CallChart::minimumSizeHint() const
{
    return {kMargin + nameWidth() + kGap + 40 + kGap + countWidth() + kMargin,
            kMargin * 2 + int(m_bars.size()) * rowHeight()};
}

void CallChart::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int row = rowHeight();
    const int names = nameWidth();
    const QColor barColor = palette().color(QPalette::Highlight);
    // Only the rows in view: a class of hundreds scrolls smoothly.
    const auto first = std::max<qsizetype>(0, (event->rect().top() - kMargin) / row);
    // With no bars this is -1, so the loop does not run.
    const auto last = std::min<qsizetype>(m_bars.size() - 1, (event->rect().bottom() - kMargin) / row);
    for (qsizetype i = first; i <= last; ++i) {
        const QRect line(kMargin, kMargin + int(i) * row, width() - 2 * kMargin, row);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(line.left(), line.top(), names, row), Qt::AlignRight | Qt::AlignVCenter, m_bars[i].name);
        const QRect bar = barRect(i);
        // A row without a bar has its count where the bar would have begun.
        const int countLeft = bar.isEmpty() ? kMargin + names + kGap : bar.right() + 1 + kGap;
        if (!bar.isEmpty())
            painter.fillRect(bar, barColor);
        painter.drawText(QRect(countLeft, line.top(), countWidth() + kGap, row), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(m_bars[i].count));
    }
}
