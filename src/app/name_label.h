#pragma once

#include <QLabel>
#include <QPoint>

// The label that shows the called name, always whole: in its font, or as
// much smaller as the label's width takes, on two lines when one would be
// too small to read. Growing with the window, the font is the size at the
// window's first size (473 by 149), and larger or smaller by as much as the
// window is. A text of several lines (the names of a pick) is shown as a
// grid that fills the label. A press and release without moving
// is a click; moving with the button held asks for the window to be dragged
// instead, and then no click follows. Each drag step goes from the previous
// position of the pointer (the press position for the first) to the new one.
class NameLabel : public QLabel
{
    Q_OBJECT

public:
    // Names come from a file the user edits: they are shown exactly as
    // written, never read as markup.
    explicit NameLabel(const QString &text, QWidget *parent = nullptr);

    // The window manager has taken the pointer over for a move: this press
    // ends without a release reaching the label.
    void abandonPress();

    // On, the name's type follows the window's size.
    void setGrowsWithWindow(bool grows);
    // The font the label's size gives, before a name is fitted into it.
    QFont fontAtThisSize() const;

signals:
    void clicked();
    void dragRequested(const QPoint &fromGlobalPos, const QPoint &toGlobalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_lastPos; // global, where the previous press or drag step ended
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_growsWithWindow = true;
};
