/*
 * Fills a set of platform services with recorders and fakes the desktop's hot keys with a list of
 * held combinations. The services own the recorders; the plain pointers beside them let a test
 * read and set the same objects, and are good only while the services keep them.
 */
#include "support/recorders.h"

#include "platform/local_atom_table.h"

#include <algorithm>

RecordingServices::RecordingServices()
{
    auto recordedMessages = std::make_unique<RecordingMessages>();
    auto recordedApplication = std::make_unique<RecordingApplicationWindow>();
    auto recordedFullScreen = std::make_unique<RecordingFullScreenFront>();
    auto recordedHotKeys = std::make_unique<RecordingHotKeys>();
    auto recordedSound = std::make_unique<RecordingSound>();
    auto recordedShortcuts = std::make_unique<RecordingDesktopShortcuts>();
    // The pointers are taken before the moves below, which leave the local owners null.
    messages = recordedMessages.get();
    application = recordedApplication.get();
    fullScreenFront = recordedFullScreen.get();
    hotkeys = recordedHotKeys.get();
    sound = recordedSound.get();
    desktopShortcuts = recordedShortcuts.get();
    services.messages = std::move(recordedMessages);
    services.application = std::move(recordedApplication);
    services.fullScreenFront = std::move(recordedFullScreen);
    services.hotkeys = std::move(recordedHotKeys);
    services.sound = std::move(recordedSound);
    services.desktopShortcuts = std::move(recordedShortcuts);
    services.remote = std::make_unique<QuietRemoteControl>();
    // The factory keeps the address of the speech member, so this object must stay where it is
    // while the factory is in use.
    services.speech = speech.factory();
    services.atoms = std::make_unique<platform::LocalAtomTable>();
}

bool RecordingHotKeys::holds(quint16 modifiers, quint16 key) const
{
    return std::any_of(held.cbegin(), held.cend(),
                       [&](const Held &h) { return h.modifiers == modifiers && h.key == key; });
}

bool RecordingHotKeys::registerHotKey(int id, quint16 modifiers, quint16 key)
{
    // A combination is refused under a second id too: once id 1 holds it, id 2 gets false until id
    // 1 lets go.
    if (!desktopHasHotKeys || holds(modifiers, key) || takenElsewhere.contains(qMakePair(modifiers, key)))
        return false;
    held.append({id, modifiers, key});
    return true;
}

void RecordingHotKeys::unregisterHotKey(int id, quint16 modifiers, quint16 key)
{
    // The id has to match as well; with another id nothing is removed.
    held.removeOne({id, modifiers, key});
}

void RecordingHotKeys::press(quint16 modifiers, quint16 key)
{
    // A combination held only by another program, as in takenElsewhere, gives no signal here.
    if (holds(modifiers, key))
        emit activated(modifiers, key);
}
