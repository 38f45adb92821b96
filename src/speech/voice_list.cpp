/*
 * Copies the descriptions out of a listing, so the entries may outlive it.
 */
#include "speech/voice_list.h"

namespace speech {

QStringList dialogVoices(const VoiceListing &voices, const QString &selected)
{
    QStringList entries;
    for (const platform::SpeechVoice &voice : voices) {
        // Every variant so described is kept, duplicates included.
        if (!voice.variant || voice.description.compare(selected, Qt::CaseInsensitive) == 0)
            entries.append(voice.description);
    }
    return entries;
}

} // namespace speech
