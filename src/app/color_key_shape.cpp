#include "app/color_key_shape.h"

#include <QBitmap>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

ColorKeyShape::ColorKeyShape(QWidget &window)
    : m_window(window)
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ColorKeyShape::refresh);

    m_window.installEventFilter(this);
    for (QWidget *child : m_window.findChildren<QWidget *>()) {
        if (child->isWindow())
            continue; // menus and dialogs are windows of their own
        m_children.append(child);
        child->installEventFilter(this);
    }
}

void ColorKeyShape::setEnabled(bool enabled)
{
    m_enabled = enabled;
    for (QWidget *child : std::as_const(m_children))
        setAntialiased(*child, !enabled);
    if (enabled) {
        refresh();
        return;
    }
    m_pending.stop();
    m_window.clearMask();
    showNow();
}

void ColorKeyShape::refresh()
{
    if (!m_enabled || !m_window.isVisible())
        return;
    QPixmap painted(m_window.size());
    m_rendering = true;
    m_window.render(&painted, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    m_rendering = false;

    const QColor key = m_window.palette().color(QPalette::Window);
    QRegion shape(painted.createMaskFromColor(key, Qt::MaskInColor));
    // An empty mask would mean no shape at all, the whole window showing;
    // when nothing but the key colour is painted, one corner pixel is left.
    if (shape.isEmpty())
        shape = QRegion(0, 0, 1, 1);
    if (shape == m_window.mask())
        return;
    m_window.setMask(shape);
    showNow();
}

void ColorKeyShape::setAntialiased(QWidget &widget, bool antialiased)
{
    const QFont::StyleStrategy strategy = antialiased ? QFont::PreferDefault : QFont::NoAntialias;
    if (widget.font().styleStrategy() == strategy)
        return;
    QFont font = widget.font();
    font.setStyleStrategy(strategy);
    widget.setFont(font);
}

// The window system keeps no pixels outside a window's shape: what a change
// of shape uncovers must be painted anew. Painting now also sends the shape
// to the X server at once, ahead of the pixels.
void ColorKeyShape::showNow()
{
    if (m_window.isVisible())
        m_window.repaint();
}

bool ColorKeyShape::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_enabled || m_rendering)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Shape the window before it appears.
        if (watched == &m_window)
            refresh();
        else
            m_pending.start();
        break;
    case QEvent::FontChange:
        // A font chosen meanwhile comes with antialiasing.
        if (watched != &m_window)
            setAntialiased(*static_cast<QWidget *>(watched), false);
        m_pending.start();
        break;
    case QEvent::Paint:
    case QEvent::Hide:
    case QEvent::Resize:
        m_pending.start();
        break;
    default:
        break;
    }
    return false;
}
