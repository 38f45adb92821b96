#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The main window's content shown once more above a full-screen window of
// another program (a slide show), which the window manager keeps above every
// always-on-top window. A window the window manager does not stack
// (override-redirect on X11) and that takes no keyboard focus: the slide
// show keeps the keyboard and its full-screen state. It mirrors whatever the
// main window paints (the name or the grid of a pick in their font and
// colours, the flash, the countdown) and its shape in transparent mode, and
// goes when the main window is minimised or hidden. A click on it is a
// click on the name.
class NameOverFullScreen : public QWidget
{
    Q_OBJECT

public:
    explicit NameOverFullScreen(QWidget &mirrored);

    // Shows the mirror where the main window is, moved as far as needed to
    // lie on the full-screen window's area.
    void showOver(const QRect &fullScreenArea);
    // No full-screen window hides the main window any more.
    void withdraw();

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Paints anew what the main window shows now, in its shape.
    void refresh();

    QWidget &m_mirrored;
    QPixmap m_picture;
    QTimer m_pending; // one refresh after the repaints of an event-loop turn
    bool m_wanted = false; // shown from the next refresh on
    bool m_rendering = false;
};
