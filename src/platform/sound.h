#pragma once

#include <memory>

namespace platform {

// The system sound that marks the end of a countdown.
class Sound
{
public:
    virtual ~Sound() = default;

    // Starts the end-of-countdown sound and returns at once; the sound plays
    // on its own. Like any system sound it is simply not heard when there is
    // no sound device or no sound for it: nothing is reported.
    virtual void playCountdownEnd() = 0;
};

std::unique_ptr<Sound> createSound();

} // namespace platform
