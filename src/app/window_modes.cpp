/*
 * Switches the window's frame and transparency, and moves it when the name is dragged. A change of
 * frame makes a new native window, so place, size and visibility are carried across it.
 */
#include "app/window_modes.h"

#include "app/name_label.h"

#include <QWidget>
#include <QWindow>

WindowModes::WindowModes(QWidget &window, NameLabel &nameLabel)
    : m_window(window)
    , m_nameLabel(nameLabel)
    , m_shape(window)
{
}

void WindowModes::setBorderless(bool borderless)
{
    if (m_window.windowFlags().testFlag(Qt::FramelessWindowHint) == borderless)
        return;
    // Read before the flag changes, since isVisible() is false afterwards.
    const bool shown = m_window.isVisible();
    const QPoint place = m_window.pos();
    const QSize size = m_window.size();
    // This hides the window and makes a new native one.
    m_window.setWindowFlag(Qt::FramelessWindowHint, borderless);
    m_window.move(place);
    m_window.resize(size);
    if (shown) {
        // Back as it was: the keyboard stays where it is.
        m_window.setAttribute(Qt::WA_ShowWithoutActivating);
        m_window.show();
    }
}

void WindowModes::setTransparent(bool transparent)
{
    m_nameLabel.setAutoFillBackground(!transparent);
    m_shape.setEnabled(transparent);
}

void WindowModes::drag(const QPoint &from, const QPoint &to)
{
    QWindow *handle = m_window.windowHandle();
    if (handle && handle->startSystemMove()) {
        m_nameLabel.abandonPress();
        return;
    }
    // The window manager did not take the move. A window at (100, 50) dragged from (10, 10) to
    // (15, 8) goes to (105, 48).
    m_window.move(m_window.pos() + (to - from));
}
