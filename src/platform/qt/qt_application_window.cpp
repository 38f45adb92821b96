#include "platform/application_window.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

QList<QWidget *> applicationWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow() && widget->isVisible() && widget->windowType() != Qt::Popup
            && widget->windowType() != Qt::ToolTip)
            windows.append(widget);
    }
    return windows;
}

class QtApplicationWindow final : public ApplicationWindow
{
public:
    void minimize() override
    {
        for (QWidget *window : applicationWindows())
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }

    void restore() override
    {
        for (QWidget *window : applicationWindows()) {
            // A window shown without activation keeps the focus where it is.
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            if (window->isMinimized())
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
        }
    }

    bool isMinimized() const override
    {
        const QList<QWidget *> windows = applicationWindows();
        return !windows.isEmpty()
            && std::all_of(windows.cbegin(), windows.cend(), [](const QWidget *w) { return w->isMinimized(); });
    }
};

} // namespace

std::unique_ptr<ApplicationWindow> createApplicationWindow()
{
    return std::make_unique<QtApplicationWindow>();
}

} // namespace platform
