#pragma once

#include <QPoint>

#include <optional>
#include <utility>

// A press of the left button on the name, followed to its release: a press
// and release without moving is a click; moving with the button held asks
// for the window to be dragged instead, and then no click follows. Each drag
// step goes from the previous position of the pointer (the press position
// for the first) to the new one. Positions are global.
class ClickOrDrag
{
public:
    void press(const QPoint &pos);
    // The step to drag the window by, once the pointer has gone the drag
    // distance with the button held; nothing otherwise.
    std::optional<std::pair<QPoint, QPoint>> moveTo(const QPoint &pos, bool buttonHeld);
    // Whether the press ends as a click: released where it was pressed, on
    // the name, without a drag.
    bool release(bool onTheName);
    // The window manager has taken the pointer over for a move: this press
    // ends without a release.
    void abandon();

    bool isPressed() const { return m_pressed; }

private:
    QPoint m_lastPos; // where the previous press or drag step ended
    bool m_pressed = false;
    bool m_dragging = false;
};
