#include "platform/full_screen_front.h"

#include <QWidget>

#include <windows.h>

namespace platform {

namespace {

// A slide show on Windows can itself be a topmost window (PowerPoint's slide
// show and presenter view are), and among topmost windows the one placed
// last is highest, so the always-on-top window set once can end up under it.
// Placed at the top of the topmost band without activation at the moments
// the name must be seen, the window shows above the slides while they keep
// the keyboard; no window of its own is needed over them.
class WindowsFullScreenFront final : public FullScreenFront
{
public:
    std::optional<QRect> bringAbove(QWidget &window) override
    {
        SetWindowPos(reinterpret_cast<HWND>(window.winId()), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        return std::nullopt;
    }

    std::optional<QRect> fullScreenOver(const QWidget &) override { return std::nullopt; }
};

} // namespace

std::unique_ptr<FullScreenFront> createFullScreenFront()
{
    return std::make_unique<WindowsFullScreenFront>();
}

} // namespace platform
