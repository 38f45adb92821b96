#include "platform/services.h"

namespace platform {

Services createServices()
{
    Services services;
    services.application = createApplicationWindow();
    services.messages = createMessages();
    services.hotkeys = createHotKeys();
    services.sound = createSound();
    return services;
}

} // namespace platform
