#include "support/recorders.h"

RecordingServices::RecordingServices()
{
    auto recordedMessages = std::make_unique<RecordingMessages>();
    auto recordedApplication = std::make_unique<RecordingApplicationWindow>();
    messages = recordedMessages.get();
    application = recordedApplication.get();
    services.messages = std::move(recordedMessages);
    services.application = std::move(recordedApplication);
    services.speech = speech.factory();
}
