#include "platform/application_window.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

QList<HWND> applicationWindows()
{
    QList<HWND> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            windows.append(reinterpret_cast<HWND>(widget->winId()));
    }
    return windows;
}

// Acts on the program's own top-level windows. A Qt program has no hidden
// application window titled with the program's name to look up, so the
// windows themselves are asked whether they are iconic.
class WindowsApplicationWindow final : public ApplicationWindow
{
public:
    void minimize() override
    {
        for (HWND window : applicationWindows())
            ShowWindow(window, SW_MINIMIZE);
    }

    void restore() override
    {
        for (HWND window : applicationWindows()) {
            if (IsIconic(window))
                ShowWindow(window, SW_SHOWNOACTIVATE);
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    bool isMinimized() const override
    {
        const QList<HWND> windows = applicationWindows();
        return !windows.isEmpty() && std::all_of(windows.cbegin(), windows.cend(), IsIconic);
    }
};

} // namespace

std::unique_ptr<ApplicationWindow> createApplicationWindow()
{
    return std::make_unique<WindowsApplicationWindow>();
}

} // namespace platform
