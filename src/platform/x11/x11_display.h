#pragma once

namespace platform::x11 {

// Whether the X server that DISPLAY names accepts a connection.
bool displayAnswers();

} // namespace platform::x11
