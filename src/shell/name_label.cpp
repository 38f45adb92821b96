/*
 * Tells a click from a drag by how far the pointer gets from where the left button went down: the
 * press records that point, the moves measure against it, and the release decides.
 */
#include "shell/name_label.h"

#include <QApplication>
#include <QMouseEvent>

void NameLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->globalPosition().toPoint();
}

void NameLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->globalPosition().toPoint();
    // The distance counts only until the drag begins; after that, moves back near the press point
    // are reported too.
    if (!m_dragging && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    emit dragRequested(pos);
}

void NameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Must be worked out before the flags are cleared below. A release outside the label is no
    // click.
    const bool click = !m_dragging && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragging = false;
    if (click)
        emit clicked();
}
