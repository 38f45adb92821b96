#include "platform/services.h"

namespace platform {

Services createServices()
{
    Services services;
    services.application = createApplicationWindow();
    services.messages = createMessages();
    services.hotkeys = createHotKeys();
    services.atoms = createAtomTable();
    services.sound = createSound();
    services.speech = createSpeech;
    return services;
}

} // namespace platform
