#include "app/name_label.h"

#include "app/name_grid.h"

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
    if (event->button() != Qt::LeftButton || !m_press.isPressed()) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    if (m_press.release(rect().contains(event->position().toPoint())))
        emit clicked();
}

void NameLabel::paintEvent(QPaintEvent *event)
{
    const QStringList names = text().split(u'\n');
    if (names.size() < 2) {
        QLabel::paintEvent(event);
        return;
    }
    const QSize area = contentsRect().size();
    const NameGrid grid = layoutNameGrid(names, area, font());
    QPainter painter(this);
    painter.setFont(grid.font);
    painter.setPen(palette().color(foregroundRole()));
    for (int i = 0; i < grid.count; ++i)
        painter.drawText(grid.cell(i, area).translated(contentsRect().topLeft()), Qt::AlignCenter, names[i]);
}

void NameLabel::abandonPress()
{
    m_press.abandon();
}
