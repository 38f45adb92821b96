#pragma once

#include <QRect>

#include <memory>
#include <optional>

class QWidget;

namespace platform {

// A full-screen window of another program in front of the program's window,
// as a slide show is. The desktop standards let a window manager keep the
// active full-screen window above every always-on-top window, so at the
// moments the name must be seen the program asks here what hides it.
class FullScreenFront
{
public:
    virtual ~FullScreenFront() = default;

    // Brings the window up as far as the system lets a window go without
    // taking the keyboard focus, and returns the area (global coordinates) of
    // a full-screen window of another program that covers it still, over
    // which the program shows the name itself; nothing when none does (on
    // Windows never: there the window itself goes above the slides).
    virtual std::optional<QRect> bringAbove(QWidget &window) = 0;
};

std::unique_ptr<FullScreenFront> createFullScreenFront();
// Where the desktop tells nothing of other programs' windows (a Wayland
// session without XWayland): the window is left as it is.
std::unique_ptr<FullScreenFront> noFullScreenFront();

} // namespace platform
