#pragma once

#include "app/click_or_drag.h"

#include <QLabel>

// The label that shows the called name, always whole: in its font, or as
// much smaller as the label's width takes, on two lines when one would be
// too small to read. Growing with the window, the font is the size at the
// window's first size (473 by 149), and larger or smaller by as much as the
// window is. A text of several lines (the names of a pick) is shown as a
// grid that fills the label. A click on it, or a drag of the window by it,
// as ClickOrDrag tells them apart.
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
    ClickOrDrag m_press;
    bool m_growsWithWindow = true;
};
