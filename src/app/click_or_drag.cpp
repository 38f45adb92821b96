/*
 * Two flags settle how a press ends: once a drag has begun, release reports no click.
 */
#include "app/click_or_drag.h"

#include <QApplication>

void ClickOrDrag::press(const QPoint &pos)
{
    m_pressed = true;
    m_dragging = false;
    m_lastPos = pos;
}

std::optional<std::pair<QPoint, QPoint>> ClickOrDrag::moveTo(const QPoint &pos, bool buttonHeld)
{
    if (!m_pressed || !buttonHeld)
        return std::nullopt;
    // With a drag distance of 10, a move by (4, 5) counts as 9 and gives no step; m_lastPos stays,
    // so the first step includes it.
    if (!m_dragging && (pos - m_lastPos).manhattanLength() < QApplication::startDragDistance())
        return std::nullopt;
    m_dragging = true;
    return std::pair(std::exchange(m_lastPos, pos), pos);
}

bool ClickOrDrag::release(bool onTheName)
{
    const bool click = m_pressed && !m_dragging && onTheName;
    abandon();
    return click;
}

void ClickOrDrag::abandon()
{
    m_pressed = false;
    m_dragging = false;
}
