/*
 * Paints the text itself in place of QLabel and turns left-button events into clicks and drags by
 * way of m_press. Each paint starts from font(), scales it to the label's size, then fits a single
 * name or lays several out as a grid. The result is not set on the label, so scaling does not
 * build up from one resize to the next.
 */
#include "app/name_label.h"

#include "app/name_fit.h"
#include "app/name_grid.h"
#include "app/name_text.h"
#include "core/options_file.h"

#include <QMouseEvent>
#include <QPainter>

NameLabel::NameLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void NameLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_press.press(event->globalPosition().toPoint());
}

void NameLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto step = m_press.moveTo(event->globalPosition().toPoint(), event->buttons() & Qt::LeftButton))
        emit dragRequested(step->first, step->second);
}

void NameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release whose press is not held here, such as one abandoned to the window manager, must
    // not count as a click.
    if (event->button() != Qt::LeftButton || !m_press.isPressed()) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    if (m_press.release(rect().contains(event->position().toPoint())))
        emit clicked();
}

void NameLabel::setGrowsWithWindow(bool grows)
{
    if (m_growsWithWindow == grows)
        return;
    m_growsWithWindow = grows;
    update();
}

QFont NameLabel::fontAtThisSize() const
{
    if (!m_growsWithWindow)
        return font();
    // The smaller ratio decides: against 473 by 149, a label of 946 by 298 doubles the type, while
    // 946 by 149 leaves it as it is.
    return withFontSize(font(), fontSize(font()) * namefit::windowScale(size(), OptionsFile::defaultWindowSize()));
}

void NameLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const QFont font = fontAtThisSize();
    const QStringList names = text().split(u'\n');
    if (names.size() < 2) {
        const FittedName name = fitName(text(), font, area.size());
        drawLines(painter, area, name.lines, name.font);
        return;
    }
    const NameGrid grid = layoutNameGrid(names, area.size(), font);
    // Grid cells count from (0, 0), so they are moved to the corner of the contents.
    for (int i = 0; i < grid.count; ++i)
        drawLines(painter, grid.cell(i, area.size()).translated(area.topLeft()), {names[i]}, grid.font);
}

void NameLabel::abandonPress()
{
    m_press.abandon();
}
