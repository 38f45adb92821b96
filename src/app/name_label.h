#pragma once

#include "app/click_or_drag.h"

#include <QLabel>

// The label that shows the called name; a text of several lines (the names
// of a pick) is shown as a grid that fills the label. A click on it, or a
// drag of the window by it, as ClickOrDrag tells them apart.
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
};
