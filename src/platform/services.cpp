#include "platform/services.h"

namespace platform {

Services createServices()
{
    Services services;
    services.application = createApplicationWindow();
    services.messages = createMessages();
    services.hotkeys = createHotKeys();
    return services;
}

} // namespace platform
