#pragma once

#include <QLabel>
#include <QPoint>

// The label that shows the called name. A press and release without moving
// is a click; moving with the button held asks for the window to be dragged
// instead, and then no click follows.
class NameLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();
    void dragRequested(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_dragging = false;
};
