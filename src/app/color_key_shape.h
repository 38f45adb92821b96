#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QWidget;

// Makes every pixel of a window that is painted in the window's own
// background colour (the key colour) see-through and click-through, by
// shaping the window to the other pixels. This needs no compositing manager.
// The shape follows whatever the window and its child widgets paint. Text is
// drawn without antialiasing meanwhile: blended edge pixels are not in the
// key colour and would stay as a fringe around the glyphs.
class ColorKeyShape : public QObject
{
public:
    explicit ColorKeyShape(QWidget &window);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Shapes the window to what it paints now.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNow();
    void setAntialiased(QWidget &widget, bool antialiased);

    QWidget &m_window;
    QList<QWidget *> m_children; // what paints inside the window
    QTimer m_pending; // one refresh after the repaints of an event-loop turn
    bool m_enabled = false;
    bool m_rendering = false;
};
