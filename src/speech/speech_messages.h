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
// Under the settings dialog's voice list while its automatic entry is
// selected: that the configured voice is not installed, unless notInstalled
// is empty; then which voices read names in Chinese characters and in Latin
// letters, leaving out one that is empty (none can).
QString automaticVoiceNote(const QString &notInstalled, const QString &hanVoice, const QString &latinVoice);
// A voice picked in the settings dialog could not speak.
QString previewFailedMessage();

} // namespace speech
