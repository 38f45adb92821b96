#pragma once

#include "app/click_or_drag.h"
#include "core/clock.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace platform {
class FullScreenFront;
}

// The main window's content shown once more above a full-screen window of
// another program (a slide show), which the window manager keeps above every
// always-on-top window. A window the window manager does not stack
// (override-redirect on X11) and that takes no keyboard focus: the slide
// show keeps the keyboard and its full-screen state. It mirrors whatever the
// main window paints (the name or the grid of a pick in their font and
// colours, the flash, the countdown) and its shape in transparent mode,
// follows the main window when it moves, and goes when the main window is
// minimised or hidden, and within a second once no full-screen window covers
// it any more. The pointer does on it what it does on the name: a click is a
// click on the name, a drag moves the main window, a right click asks for
// the main window's menu.
class NameOverFullScreen : public QWidget
{
    Q_OBJECT

public:
    // How often it asks whether the full-screen window still covers the main
    // window.
    static constexpr int kCheckMs = 500;

    NameOverFullScreen(QWidget &mirrored, platform::FullScreenFront &front, Clock &clock);

    // Shows the mirror where the main window is, moved as far as needed to
    // lie on the full-screen window's area.
    void showOver(const QRect &fullScreenArea);
    // No full-screen window hides the main window any more.
    void withdraw();

signals:
    void clicked();
    void menuRequested(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Where the main window is, on the full-screen window's area.
    void place();
    // Paints anew what the main window shows now, in its shape.
    void refresh();
    // Goes, or moves onto the full-screen window where that is now.
    void checkStillCovered();

    QWidget &m_mirrored;
    platform::FullScreenFront &m_front;
    std::unique_ptr<Clock::Alarm> m_check;
    QRect m_fullScreenArea;
    QPixmap m_picture;
    QTimer m_pending; // one refresh after the repaints of an event-loop turn
    ClickOrDrag m_press;
    QPoint m_dragTo; // where a drag has asked the main window to go
    bool m_wanted = false; // shown from the next refresh on
    bool m_rendering = false;
};
