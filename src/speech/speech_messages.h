#pragma once

#include "platform/speech.h"

#include <QString>

namespace speech {

// Caption of the speech messages' boxes.
QString messageCaption();
// Speech is on but the system has no working voice: this build's text, with
// the support page the build names, if any.
QString missingVoiceMessage();
// On Linux it says which Debian packages give a Chinese voice and where the
// README explains voices; on Windows it keeps the program's original text.
// An empty supportUrl leaves the sentence about the support page out.
QString missingVoiceMessage(platform::SpeechSystem system, const QString &supportUrl);
// Speech is on, the service is installed but does not answer.
QString serviceSilentMessage();
// The configured voice is not installed and another speaks instead.
QString standInMessage(const QString &configured, const QString &standIn);
// A voice picked in the settings dialog could not speak.
QString previewFailedMessage();

} // namespace speech
