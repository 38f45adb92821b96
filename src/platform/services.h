#pragma once

#include "platform/application_window.h"
#include "platform/atom_table.h"
#include "platform/desktop_shortcuts.h"
#include "platform/full_screen_front.h"
#include "platform/hotkeys.h"
#include "platform/messages.h"
#include "platform/remote_control.h"
#include "platform/sound.h"
#include "platform/speech.h"

#include <QString>

#include <memory>

namespace platform {

// The platform services the program uses, one interface each. The program
// gets the real ones; tests put recorders in where a real one would block.
struct Services
{
    std::unique_ptr<ApplicationWindow> application;
    std::unique_ptr<FullScreenFront> fullScreenFront; // what hides the window during a slide show
    std::unique_ptr<Messages> messages;
    std::unique_ptr<HotKeys> hotkeys;
    std::unique_ptr<AtomTable> atoms; // hotkey identifiers are made from them
    std::unique_ptr<DesktopShortcuts> desktopShortcuts; // the hotkeys where the desktop binds them
    std::unique_ptr<RemoteControl> remote;
    std::unique_ptr<Sound> sound;
    SpeechFactory speech; // each voice object makes its own connection
    // Where the installed voices as last listed are kept between runs;
    // empty: not kept.
    QString voiceCache;
};

Services createServices();

} // namespace platform
