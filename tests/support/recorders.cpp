#include "support/recorders.h"

RecordingServices::RecordingServices()
{
    auto recordedMessages = std::make_unique<RecordingMessages>();
    auto recordedApplication = std::make_unique<RecordingApplicationWindow>();
    auto recordedSound = std::make_unique<RecordingSound>();
    messages = recordedMessages.get();
    application = recordedApplication.get();
    sound = recordedSound.get();
    services.messages = std::move(recordedMessages);
    services.application = std::move(recordedApplication);
    services.sound = std::move(recordedSound);
    services.speech = speech.factory();
}
