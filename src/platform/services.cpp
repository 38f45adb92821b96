#include "platform/services.h"

namespace platform {

Services createServices()
{
    Services services;
    services.application = createApplicationWindow();
    services.messages = createMessages();
    return services;
}

} // namespace platform
