#include "app/name_label.h"

#include "app/name_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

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
    m_pressed = true;
    m_dragging = false;
    m_lastPos = event->globalPosition().toPoint();
}

void NameLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->globalPosition().toPoint();
    if (!m_dragging && (pos - m_lastPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const QPoint from = std::exchange(m_lastPos, pos);
    emit dragRequested(from, pos);
}

void NameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool click = !m_dragging && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragging = false;
    if (click)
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
    m_pressed = false;
    m_dragging = false;
}
