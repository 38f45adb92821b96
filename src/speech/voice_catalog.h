#pragma once

#include "platform/speech.h"
#include "speech/voice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace speech {

using VoiceListing = std::vector<platform::SpeechVoice>;

// The installed voices as last listed. Listing them takes seconds
// (espeak-ng offers some 13,000 voices through speech-dispatcher, which
// answers no other client meanwhile), so it runs in the background on a
// connection of its own, as seldom as it can, and its result is kept in a
// cache file for the next run.
class VoiceCatalog : public QObject
{
    Q_OBJECT

public:
    // How long the service must have been left alone before a run that has
    // no listing makes one: a teacher calling names in a row calls more
    // often, and a call that comes while the voices are listed waits.
    static constexpr std::chrono::milliseconds kQuietPeriod{5000};

    // Creating it lists nothing; it reads the listing the cache file keeps
    // (none when cacheFile is empty).
    explicit VoiceCatalog(const platform::SpeechFactory &createSpeech, QString cacheFile = {});

    // The latest listing that succeeded, or the cached one; none before.
    const std::optional<VoiceListing> &latest() const { return m_latest; }
    // The latest listing was made in this run, not read from the cache.
    bool isFresh() const { return m_fresh; }
    bool isListing() const { return m_voice.busy(); }
    // The last listing failed for a service that does not answer.
    bool foundServiceSilent() const { return m_voice.foundServiceSilent(); }
    const platform::SpeechCapabilities &capabilities() const { return m_voice.capabilities(); }

    // Lists the voices in the background: now, or once a listing still
    // running has ended. A failed listing keeps the previous one.
    void refresh();
    // Lists the voices once kQuietPeriod has passed without another call
    // of this, unless there is a listing by then or one runs.
    void listWhenQuiet();
    // The same, unless this run has listed them by then: for a listing kept
    // from an earlier run that may predate an installation.
    void listAfreshWhenQuiet();
    bool waitsForQuiet() const { return m_quiet.isActive(); }
    // What the end of the quiet period does.
    void listUnlessListed();
    // Calls ready on this object's thread as soon as a listing exists: at
    // once if there is one, otherwise once a listing (started now unless
    // one runs) has ended; succeeded is false when that listing failed.
    void whenListed(QObject *context, std::function<void(bool succeeded)> ready);
    // The same, with a listing made in this run.
    void whenListedAfresh(QObject *context, std::function<void(bool succeeded)> ready);

signals:
    void listingEnded(bool succeeded);

private:
    Voice m_voice;
    QTimer m_quiet;
    bool m_quietListsAfresh = false;
    QString m_cacheFile;
    std::optional<VoiceListing> m_latest;
    bool m_fresh = false;
};

// The first voice with that description; null when none has it.
const platform::SpeechVoice *findVoice(const VoiceListing &voices, const QString &description,
                                       Qt::CaseSensitivity letterCase = Qt::CaseInsensitive);

} // namespace speech
