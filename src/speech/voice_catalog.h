#pragma once

#include "platform/speech.h"
#include "speech/voice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace speech {

using VoiceListing = std::vector<platform::SpeechVoice>;

// The installed voices as this run last listed them. Listing them takes
// seconds (espeak-ng offers some 13,000 voices through speech-dispatcher),
// so it runs in the background on a connection of its own and never holds
// up speaking: a call speaks with the latest listing and has it refreshed
// afterwards.
class VoiceCatalog : public QObject
{
    Q_OBJECT

public:
    // Creating it lists nothing.
    explicit VoiceCatalog(const platform::SpeechFactory &createSpeech);

    // The latest listing that succeeded; none before the first.
    const std::optional<VoiceListing> &latest() const { return m_latest; }
    bool isListing() const { return m_voice.busy(); }

    // Lists the voices in the background: now, or once a listing still
    // running has ended. A failed listing keeps the previous one.
    void refresh();
    // Calls ready on this object's thread as soon as a listing exists: at
    // once if there is one, otherwise once a listing (started now unless
    // one runs) has ended; succeeded is false when that listing failed.
    void whenListed(QObject *context, std::function<void(bool succeeded)> ready);

signals:
    void listingEnded(bool succeeded);

private:
    Voice m_voice;
    std::optional<VoiceListing> m_latest;
};

// The first voice with that description; null when none has it.
const platform::SpeechVoice *findVoice(const VoiceListing &voices, const QString &description,
                                       Qt::CaseSensitivity letterCase = Qt::CaseInsensitive);

} // namespace speech
