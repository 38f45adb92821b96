#pragma once

#include "app/color_key_shape.h"

class NameLabel;
class QPoint;
class QWidget;

// The main window's borderless and transparent display, and moving it by
// dragging the name.
class WindowModes
{
public:
    WindowModes(QWidget &window, NameLabel &nameLabel);

    // A window without frame, or with a normal caption and resizable frame.
    // The window keeps its place and size and, when shown, stays shown,
    // without taking the keyboard.
    void setBorderless(bool borderless);

    // Only what is not in the window's own colour stays visible; the name
    // label stops painting its background for that.
    void setTransparent(bool transparent);

    // The pointer, with the button held on the name, has moved from `from` to
    // `to` (global positions). The window manager takes over the move where it
    // can; otherwise the window is moved by the same distance.
    void drag(const QPoint &from, const QPoint &to);

    const ColorKeyShape &shape() const { return m_shape; }

private:
    QWidget &m_window;
    NameLabel &m_nameLabel;
    ColorKeyShape m_shape;
};
