#include "speech/voice_catalog.h"

#include "speech/voice_cache.h"

#include <memory>
#include <utility>

namespace speech {

VoiceCatalog::VoiceCatalog(const platform::SpeechFactory &createSpeech, QString cacheFile)
    : m_voice(createSpeech)
    , m_cacheFile(std::move(cacheFile))
    , m_latest(readVoiceCache(m_cacheFile))
{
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

void VoiceCatalog::listUnlessListed()
{
    m_quiet.stop();
    const bool listed = std::exchange(m_quietListsAfresh, false) ? m_fresh : m_latest.has_value();
    if (!listed && !isListing())
        refresh();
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
    if (m_latest) {
        ready(true);
        return;
    }
    whenListedAfresh(context, std::move(ready));
}

void VoiceCatalog::whenListedAfresh(QObject *context, std::function<void(bool succeeded)> ready)
{
    connect(this, &VoiceCatalog::listingEnded, context, std::move(ready), Qt::SingleShotConnection);
    if (!isListing())
        refresh();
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
