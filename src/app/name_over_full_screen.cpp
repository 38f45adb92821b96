/*
 * Shows a live picture of another window on top of a full-screen area and hands clicks, drags and
 * menu requests back. showOver places it and opens the event filter, which watches the mirrored
 * window and its children; their changes start m_pending, and refresh then renders the picture
 * anew. The alarm's check follows a changed area, or withdraws once nothing full-screen covers the
 * mirrored window. withdraw undoes all of this until the next showOver.
 */
#include "app/name_over_full_screen.h"

#include "platform/full_screen_front.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

NameOverFullScreen::NameOverFullScreen(QWidget &mirrored, platform::FullScreenFront &front, Clock &clock)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
    , m_mirrored(mirrored)
    , m_front(front)
    , m_check(clock.makeAlarm([this] { checkStillCovered(); }))
{
    setObjectName(QStringLiteral("nameOverFullScreen"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    m_pending.setSingleShot(true);
    // A zero interval fires when control is back in the event loop, so a burst of changes ends in
    // one refresh.
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &NameOverFullScreen::refresh);

    m_mirrored.installEventFilter(this);
    // This reaches the children that exist now, so the mirrored window must have its labels before
    // this object is made.
    for (QWidget *child : m_mirrored.findChildren<QWidget *>()) {
        if (!child->isWindow()) // menus and dialogs are windows of their own
            child->installEventFilter(this);
    }
}

void NameOverFullScreen::showOver(const QRect &fullScreenArea)
{
    m_fullScreenArea = fullScreenArea;
    place();
    m_wanted = true;
    m_check->start(kCheckMs);
    // Shown once it has the content: the call that asked for it is changing
    // the name now.
    m_pending.start();
}

void NameOverFullScreen::withdraw()
{
    m_wanted = false;
    m_check->stop();
    m_pending.stop();
    // Once hidden, this window may not get the release that would end the press.
    m_press.abandon();
    hide();
}

void NameOverFullScreen::place()
{
    const QRect &area = m_fullScreenArea;
    QRect place(m_mirrored.mapToGlobal(QPoint(0, 0)), m_mirrored.size());
    // QRect's right() is the last pixel inside, hence the + 1: in an area from 0 to 1919, a window
    // 473 wide goes no further right than 1447. The inner max keeps clamp's bounds in order when
    // the window is wider than the area; it then lines up with the left edge.
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height() + 1)));
    setGeometry(place);
}

void NameOverFullScreen::checkStillCovered()
{
    const std::optional<QRect> area = m_front.fullScreenOver(m_mirrored);
    if (!area) {
        withdraw();
    } else if (*area != m_fullScreenArea) {
        m_fullScreenArea = *area;
        place();
    }
}

void NameOverFullScreen::refresh()
{
    if (size() != m_mirrored.size())
        resize(m_mirrored.size());
    const qreal pixelRatio = m_mirrored.devicePixelRatioF();
    // The pixmap is sized in device pixels to stay sharp: 473 by 149 at a ratio of 2 makes 946 by
    // 298, still drawn at 473 by 149.
    m_picture = QPixmap(m_mirrored.size() * pixelRatio);
    m_picture.setDevicePixelRatio(pixelRatio);
    // Rendering sends paint events to the watched widgets; without this flag the filter would
    // answer them with another refresh, without end.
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

void NameOverFullScreen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press.press(event->globalPosition().toPoint());
    m_dragTo = m_mirrored.pos();
}

// The main window moves with the pointer and takes this window along. Its
// place is counted here: the window manager tells the new one only later.
void NameOverFullScreen::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto step = m_press.moveTo(event->globalPosition().toPoint(), event->buttons() & Qt::LeftButton)) {
        // Steps add up from the position at the press: a step from (100, 50) to (110, 45) adds
        // (10, -5).
        m_dragTo += step->second - step->first;
        m_mirrored.move(m_dragTo);
    }
}

void NameOverFullScreen::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_press.release(rect().contains(event->position().toPoint())))
        emit clicked();
}

void NameOverFullScreen::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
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
        // With the mirrored window gone there is nothing to show, but a hidden child, such as the
        // countdown, only changes the picture.
        if (watched == &m_mirrored)
            withdraw();
        else
            m_pending.start();
        break;
    case QEvent::Move:
        // This is also how a drag on this window moves it; place() keeps it inside the area even
        // when the mirrored window leaves it.
        if (watched == &m_mirrored)
            place();
        break;
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Resize:
        m_pending.start();
        break;
    default:
        break;
    }
    // The filter only observes, so the watched widgets still get their events.
    return false;
}
