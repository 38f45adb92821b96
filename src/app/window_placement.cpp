/*
 * Chooses where a window opens and brings it back when a screen goes away. At the start,
 * sizeInRange() limits the stored size and fitOnScreens() then corrects the place; after a screen
 * is removed, only fitOnScreens() runs. It leaves a window alone while enough of it to grab lies
 * on one screen, and otherwise moves it onto the nearest.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace placement {

namespace {

// A window narrower or lower than kGripSize must show that whole side.
bool showsAGrip(const QRect &window, const QRect &screen)
{
    const QRect shown = window.intersected(screen);
    return shown.width() >= std::min(kGripSize, window.width()) &&
           shown.height() >= std::min(kGripSize, window.height());
}

// How far the window's centre lies outside the screen, squared.
qint64 distanceSquared(const QRect &window, const QRect &screen)
{
    const QPoint centre = window.center();
    // Zero while the centre lies within the screen's span: on 0 to 1919, a centre at 2000 gives
    // 81.
    const qint64 dx = centre.x() - std::clamp(centre.x(), screen.left(), screen.right());
    const qint64 dy = centre.y() - std::clamp(centre.y(), screen.top(), screen.bottom());
    return dx * dx + dy * dy;
}

} // namespace

QSize sizeInRange(QSize stored, QSize designed, const QList<QRect> &screens)
{
    // Stays 0 without screens, which side() takes as no limit. The two maxima may come from
    // different screens.
    int widest = 0;
    int tallest = 0;
    for (const QRect &screen : screens) {
        widest = std::max(widest, screen.width());
        tallest = std::max(tallest, screen.height());
    }
    const auto side = [](int value, int designedValue, int longest) {
        // A side of 0 or less takes the designed value. A stored 3000 with a widest screen of 1920
        // becomes 1920.
        if (value <= 0)
            value = designedValue;
        return longest > 0 ? std::min(value, longest) : value;
    };
    return {side(stored.width(), designed.width(), widest), side(stored.height(), designed.height(), tallest)};
}

QRect fitOnScreens(const QRect &window, const QList<QRect> &screens)
{
    if (screens.isEmpty() ||
        std::any_of(screens.begin(), screens.end(), [&](const QRect &s) { return showsAGrip(window, s); }))
        return window;
    const QRect nearest = *std::min_element(screens.begin(), screens.end(), [&](const QRect &a, const QRect &b) {
        return distanceSquared(window, a) < distanceSquared(window, b);
    });
    // Bounded first, so that the upper limits below never fall under the lower ones, as std::clamp
    // requires.
    const QSize size = window.size().boundedTo(nearest.size());
    // QRect::right() is left + width - 1, hence the + 1: on 0 to 1919, a window 800 wide starts at
    // 1120 at most.
    const int x = std::clamp(window.x(), nearest.left(), nearest.right() - size.width() + 1);
    const int y = std::clamp(window.y(), nearest.top(), nearest.bottom() - size.height() + 1);
    return {QPoint(x, y), size};
}

QRect startGeometry(std::optional<QPoint> storedPosition, QSize storedSize, QSize designed,
                    const QList<QRect> &workAreas)
{
    const QPoint position = storedPosition.value_or(workAreas.isEmpty() ? QPoint() : workAreas.first().topLeft());
    return fitOnScreens(QRect(position, sizeInRange(storedSize, designed, workAreas)), workAreas);
}

QList<QRect> workAreas()
{
    QList<QRect> areas;
    // The primary screen goes first because startGeometry() opens a window without a stored
    // position in the first area.
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

void placeAtStart(QWidget &window, std::optional<QPoint> storedPosition, QSize storedSize, QSize designed)
{
    const QRect place = startGeometry(storedPosition, storedSize, designed, workAreas());
    window.resize(place.size());
    window.move(place.topLeft());
}

void keepOnScreens(QWidget &window)
{
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &window, [&window] {
        // Queued: the screen is still in the list while it is being removed.
        QTimer::singleShot(0, &window, [&window] {
            const QRect frame = window.frameGeometry();
            const QRect fitted = fitOnScreens(frame, workAreas());
            if (fitted == frame)
                return;
            // resize() takes the size without the frame, so only the difference is taken off;
            // move() below counts the frame in.
            window.resize(window.size() - (frame.size() - fitted.size()));
            window.move(fitted.topLeft());
        });
    });
}

} // namespace placement
