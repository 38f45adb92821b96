#include "app/name_over_full_screen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

NameOverFullScreen::NameOverFullScreen(QWidget &mirrored)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
    , m_mirrored(mirrored)
{
    setObjectName(QStringLiteral("nameOverFullScreen"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &NameOverFullScreen::refresh);

    m_mirrored.installEventFilter(this);
    for (QWidget *child : m_mirrored.findChildren<QWidget *>()) {
        if (!child->isWindow()) // menus and dialogs are windows of their own
            child->installEventFilter(this);
    }
}

void NameOverFullScreen::showOver(const QRect &fullScreenArea)
{
    QRect place(m_mirrored.mapToGlobal(QPoint(0, 0)), m_mirrored.size());
    place.moveLeft(std::clamp(place.left(), fullScreenArea.left(),
                              std::max(fullScreenArea.left(), fullScreenArea.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), fullScreenArea.top(),
                             std::max(fullScreenArea.top(), fullScreenArea.bottom() - place.height() + 1)));
    setGeometry(place);
    m_wanted = true;
    // Shown once it has the content: the call that asked for it is changing
    // the name now.
    m_pending.start();
}

void NameOverFullScreen::withdraw()
{
    m_wanted = false;
    m_pending.stop();
    hide();
}

void NameOverFullScreen::refresh()
{
    if (size() != m_mirrored.size())
        resize(m_mirrored.size());
    const qreal pixelRatio = m_mirrored.devicePixelRatioF();
    m_picture = QPixmap(m_mirrored.size() * pixelRatio);
    m_picture.setDevicePixelRatio(pixelRatio);
    m_rendering = true;
    m_mirrored.render(&m_picture, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    m_rendering = false;
    // In transparent mode the main window is cut to the shape of its text.
    if (m_mirrored.mask().isEmpty())
        clearMask();
    else
        setMask(m_mirrored.mask());
    update();
    if (!isVisible()) {
        show();
        raise();
    }
}

void NameOverFullScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void NameOverFullScreen::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

bool NameOverFullScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_wanted || m_rendering)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (m_mirrored.isMinimized())
            withdraw();
        break;
    case QEvent::Hide:
        if (watched == &m_mirrored)
            withdraw();
        else
            m_pending.start();
        break;
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Resize:
        m_pending.start();
        break;
    default:
        break;
    }
    return false;
}
