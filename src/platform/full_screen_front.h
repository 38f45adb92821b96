#pragma once

#include <QRect>

#include <memory>
#include <optional>

class QWidget;

namespace platform {

// A full-screen window of another program in front of the program's window,
// as a slide show is. The desktop standards let a window manager keep the
// active full-screen window above every always-on-top window, so at the
// moments the name must be seen the program asks here what hides it, and
// while it shows the name over such a window, whether it still does.
class FullScreenFront
{
public:
    virtual ~FullScreenFront() = default;

    // Brings the window up as far as the system lets a window go without
    // taking the keyboard focus, and returns the area (global coordinates) of
    // a full-screen window of another program that covers it still, over
    // which the program shows the name itself (as fullScreenOver); nothing
    // when none does (on Windows never: there the window itself goes above
    // the slides).
    virtual std::optional<QRect> bringAbove(QWidget &window) = 0;

    // The area of a full-screen window of another program that overlaps the
    // window now and is stacked above it, whichever window has the keyboard
    // (a slide show on the projector while the presenter view on the
    // laptop's screen has it), or is the active one; nothing when none is.
    // It changes nothing.
    virtual std::optional<QRect> fullScreenOver(const QWidget &window) = 0;
};

std::unique_ptr<FullScreenFront> createFullScreenFront();
// Where the desktop tells nothing of other programs' windows (a Wayland
// session without XWayland): the window is left as it is.
std::unique_ptr<FullScreenFront> noFullScreenFront();

} // namespace platform
