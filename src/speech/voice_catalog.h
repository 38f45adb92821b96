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

    enum class Kept
    {
        Unread,
        Reading,
        Read
    };

public:
    // How long the service must have been left alone before a run that has
    // no listing makes one: a teacher calling names in a row calls more
    // often, and a call that comes while the voices are listed waits.
    static constexpr std::chrono::milliseconds kQuietPeriod{5000};

    // Creating it lists nothing and reads nothing: the listing the cache
    // file keeps (none when cacheFile is empty) is read at its first need,
    // once the window shows (see whenKeptRead).
    explicit VoiceCatalog(const platform::SpeechFactory &createSpeech, QString cacheFile = {});

    // Runs then on context's thread once the listing kept from an earlier
    // run has been read: at once when it has been, or when a listing of
    // this run made it needless. The first call reads it in the background,
    // keeping only what calls need (readVoiceCacheForCalls) with voiceName
    // the configured voice: reading all of espeak-ng's kept voices slowed
    // start-up by half and took a fifth more memory.
    void whenKeptRead(const QString &voiceName, QObject *context, std::function<void()> then);

    // The latest listing that succeeded, or the cached one once read; none
    // before.
    const std::optional<VoiceListing> &latest() const { return m_latest; }
    // The latest listing was made in this run, not read from the cache.
    bool isFresh() const { return m_fresh; }
    // A listing runs, or the kept one is being read.
    bool isListing() const { return m_voice.busy() || m_kept == Kept::Reading; }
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
    void keptRead();

private:
    void readKept(const QString &voiceName);

    Voice m_voice;
    Kept m_kept = Kept::Unread;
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
