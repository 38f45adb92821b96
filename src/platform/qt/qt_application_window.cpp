#include "platform/application_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Window managers (openbox among them) hand the keyboard focus to a window
// that comes back from the task bar. The window declines the focus until it
// is back on screen, so that the program in front keeps the keyboard.
class DeclineFocusUntilExposed final : public QObject
{
public:
    static void apply(QWindow *window)
    {
        if (window->flags() & Qt::WindowDoesNotAcceptFocus)
            return;
        window->setFlags(window->flags() | Qt::WindowDoesNotAcceptFocus);
        window->installEventFilter(new DeclineFocusUntilExposed(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->setFlags(window->flags() & ~Qt::WindowDoesNotAcceptFocus);
            deleteLater();
        }
        return false;
    }

private:
    explicit DeclineFocusUntilExposed(QWindow *window)
        : QObject(window)
    {
    }
};

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QList<QWidget *> applicationWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow() && widget->isVisible() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip)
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
            // A window on screen stays there, above other programs' windows.
            // Asked to raise it, some window managers (xfwm4) activate it
            // instead and take the keyboard from the program in front.
            if (!window->isMinimized())
                continue;
            // A window shown without activation keeps the focus where it is.
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            if (QWindow *handle = window->windowHandle())
                DeclineFocusUntilExposed::apply(handle);
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            // X11 window managers put a window back from the task bar on top
            // of its layer. Asked to raise a window that lacks the focus,
            // KWin refuses and marks it as asking for attention instead, so
            // Plasma's task bar would flash it at every call.
            if (!onX11())
                window->raise();
        }
    }

    bool isMinimized() const override
    {
        const QList<QWidget *> windows = applicationWindows();
        return !windows.isEmpty() &&
               std::all_of(windows.cbegin(), windows.cend(), [](const QWidget *w) { return w->isMinimized(); });
    }
};

} // namespace

std::unique_ptr<ApplicationWindow> createApplicationWindow()
{
    return std::make_unique<QtApplicationWindow>();
}

} // namespace platform
