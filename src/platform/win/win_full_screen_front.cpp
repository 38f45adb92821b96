#include "platform/full_screen_front.h"

namespace platform {

// The program does not look for other programs' full-screen windows on
// Windows: it keeps its always-on-top window as it is.
std::unique_ptr<FullScreenFront> createFullScreenFront()
{
    return noFullScreenFront();
}

} // namespace platform
