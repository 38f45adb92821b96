#pragma once

#include "speech/voice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct SettingsRecord;

namespace platform {
class Messages;
}

namespace speech {

// Position of the first description equal to the wanted one, letter case
// ignored.
std::optional<int> findVoice(const QStringList &descriptions, const QString &wanted);

// Speaks a called name with the voice described by ttsname and returns at
// once. Each call lists the voices afresh on a fresh connection, so a voice
// installed or removed meanwhile is noticed. A voice that is not installed
// leaves the name silent; onFailure runs when the service fails.
void SpeakName(Voice &mainVoice, const QString &text, const QString &ttsname, std::function<void()> onFailure);

// What a failure of speaking a name does: speech goes off in memory and in
// set.ini, and the missing-voice message is shown, once.
void SpeechFailed(SettingsRecord &settings, const QString &directory, platform::Messages &messages);

// The installed voices for the settings dialog's list; empty when the
// service fails. Waits for the service (seconds with speech-dispatcher).
QStringList ListVoices(Voice &voice);

// Speaks "语音库" with the voice at a position of the settings dialog's list,
// unless nothing is selected (position -1) or the entry is blank. A failure is
// told in a message box and changes nothing.
void PreviewVoiceAt(Voice &previewVoice, int position, const QString &entryText, platform::Messages &messages);

} // namespace speech
