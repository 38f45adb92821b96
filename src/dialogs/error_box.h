#pragma once

#include <functional>

namespace platform {
class Messages;
}

// Runs a handler; an error that escapes it (an AppError's text, or a
// standard exception's) is shown in the error box.
void guarded(platform::Messages &messages, const std::function<void()> &handler);
