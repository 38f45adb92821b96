/*
 * Finds the copy by object name among the application's top-level widgets, then polls until the X
 * server has it viewable and stacked above the other window, with the name's colour in a
 * screenshot.
 */
#include "desktop/name_over_slides.h"

#include "desktop/x11_probe.h"
#include "desktop/x_client.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace nameOverSlides {

QWidget *copy()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("nameOverFullScreen"))
            return widget;
    }
    return nullptr;
}

int nameColoredPixels(const QWidget &widget)
{
    // Taken in screen coordinates, so a window covering the widget hides its pixels from the
    // count.
    const QImage shot = x11::screenshot(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixel(x, y) == kNameColor;
    }
    return count;
}

bool waitSeen(const XClient &display, xcb_window_t fullScreen, const QWidget &part)
{
    // Each poll looks the copy up afresh, as it may not exist yet; exactly 50 matching pixels
    // still fail.
    return QTest::qWaitFor([&] {
        QWidget *over = copy();
        if (!over || !over->isVisible())
            return false;
        const auto id = static_cast<xcb_window_t>(over->winId());
        return display.viewable(id) && display.stackedAbove(id, fullScreen) && nameColoredPixels(part) > 50;
    });
}

} // namespace nameOverSlides
