#include "platform/sound.h"

#include <windows.h>

#include <mmsystem.h>

#include <string>

namespace platform {

namespace {

// The Windows default sound, played by the system in the background.
class WindowsSound final : public Sound
{
public:
    WindowsSound()
    {
        char windows[MAX_PATH];
        const UINT length = GetWindowsDirectoryA(windows, MAX_PATH);
        m_path = (length > 0 && length < MAX_PATH ? std::string(windows, length) : std::string("C:\\Windows")) +
                 "\\Media\\windows default.wav";
    }

    void playCountdownEnd() override { PlaySoundA(m_path.c_str(), nullptr, SND_ASYNC); }

private:
    std::string m_path;
};

} // namespace

std::unique_ptr<Sound> createSound()
{
    return std::make_unique<WindowsSound>();
}

} // namespace platform
