#include "speech/voice_catalog.h"

#include "speech/voice_cache.h"

#include <memory>
#include <utility>

namespace speech {

VoiceCatalog::VoiceCatalog(const platform::SpeechFactory &createSpeech, QString cacheFile)
    : m_voice(createSpeech)
    , m_cacheFile(std::move(cacheFile))
{
    if (m_cacheFile.isEmpty())
        m_kept = Kept::Read;
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietPeriod);
    connect(&m_quiet, &QTimer::timeout, this, &VoiceCatalog::listUnlessListed);
}

void VoiceCatalog::listWhenQuiet()
{
    m_quiet.start();
}

void VoiceCatalog::listAfreshWhenQuiet()
{
    m_quietListsAfresh = true;
    m_quiet.start();
}

void VoiceCatalog::whenKeptRead(const QString &voiceName, QObject *context, std::function<void()> then)
{
    // A listing running now is newer than the kept one.
    if (m_kept == Kept::Unread && isListing())
        m_kept = Kept::Read;
    if (m_kept == Kept::Read) {
        then();
        return;
    }
    connect(this, &VoiceCatalog::keptRead, context, std::move(then), Qt::SingleShotConnection);
    if (m_kept == Kept::Unread)
        readKept(voiceName);
}

void VoiceCatalog::readKept(const QString &voiceName)
{
    m_kept = Kept::Reading;
    // Once the event loop runs: asked for as the window first shows, the
    // read leaves the processors to showing it. On the catalog's own voice,
    // so that a listing asked for meanwhile comes after it.
    QTimer::singleShot(0, this, [this, voiceName] {
        auto kept = std::make_shared<std::optional<VoiceListing>>();
        m_voice.runInBackground([kept, cacheFile = m_cacheFile, voiceName](
                                    VoiceConnection &) { *kept = readVoiceCacheForCalls(cacheFile, voiceName); },
                                [this, kept](bool) {
                                    m_kept = Kept::Read;
                                    // A listing of this run made meanwhile knows better.
                                    if (!m_latest)
                                        m_latest = std::move(*kept);
                                    emit keptRead();
                                });
    });
}

void VoiceCatalog::listUnlessListed()
{
    m_quiet.stop();
    const bool afresh = std::exchange(m_quietListsAfresh, false);
    whenKeptRead({}, this, [this, afresh] {
        const bool listed = afresh ? m_fresh : m_latest.has_value();
        if (!listed && !isListing())
            refresh();
    });
}

void VoiceCatalog::refresh()
{
    // Each listing has its own result: the next one may start before this
    // one's end is handled.
    auto listing = std::make_shared<VoiceListing>();
    m_voice.runInBackground(
        [listing, cacheFile = m_cacheFile](VoiceConnection &connection) {
            // A fresh connection, so that the service tells what is installed now.
            connection.disconnect();
            *listing = connection.voices();
            writeVoiceCache(cacheFile, *listing);
        },
        [this, listing](bool succeeded) {
            if (succeeded) {
                m_latest = std::move(*listing);
                m_fresh = true;
            }
            emit listingEnded(succeeded);
        });
}

void VoiceCatalog::whenListed(QObject *context, std::function<void(bool succeeded)> ready)
{
    whenKeptRead({}, context, [this, context, ready = std::move(ready)] {
        if (m_latest)
            ready(true);
        else
            whenListedAfresh(context, ready);
    });
}

void VoiceCatalog::whenListedAfresh(QObject *context, std::function<void(bool succeeded)> ready)
{
    whenKeptRead({}, context, [this, context, ready = std::move(ready)] {
        connect(this, &VoiceCatalog::listingEnded, context, ready, Qt::SingleShotConnection);
        if (!isListing())
            refresh();
    });
}

const platform::SpeechVoice *findVoice(const VoiceListing &voices, const QString &description,
                                       Qt::CaseSensitivity letterCase)
{
    for (const platform::SpeechVoice &voice : voices) {
        if (voice.description.compare(description, letterCase) == 0)
            return &voice;
    }
    return nullptr;
}

} // namespace speech
