/*
 * Assembles the platform services, one factory call per interface, and hands the finished set to
 * the caller, who owns it.
 */
#include "platform/services.h"

#include <QStandardPaths>

namespace platform {

Services createServices()
{
    Services services;
    services.application = createApplicationWindow();
    services.fullScreenFront = createFullScreenFront();
    services.messages = createMessages();
    services.hotkeys = createHotKeys();
    services.atoms = createAtomTable();
    services.desktopShortcuts = createDesktopShortcuts();
    services.remote = createRemoteControl();
    services.sound = createSound();
    // Stores the factory itself, without calling it: no Speech exists yet, and each later call
    // makes a separate one.
    services.speech = createSpeech;
#ifndef Q_OS_WIN
    // speech-dispatcher takes seconds to list its voices; SAPI does not.
    services.voiceCache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/voices");
#endif
    return services;
}

} // namespace platform
