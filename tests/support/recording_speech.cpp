/*
 * Makes speech objects that record into one shared RecordingSpeechService. After connect(), a
 * caller lists or chooses voices and speaks; without a connection those calls throw, and check()
 * makes them throw at the step the test picked. The chosen voice belongs to the speech object,
 * while texts, counts and settings belong to the service, under its mutex, since worker threads
 * and the test both use them.
 */
#include "support/recording_speech.h"

class RecordingSpeech final : public platform::Speech
{
public:
    explicit RecordingSpeech(RecordingSpeechService &service)
        : m_service(&service)
    {
    }

    void connect() override
    {
        // Comes before the lock because check() takes the same mutex, which can't be locked twice
        // by one thread. A failed connect is not counted.
        m_service->check(RecordingSpeechService::Step::Connect);
        const std::lock_guard lock(m_service->m_mutex);
        ++m_service->m_connections;
        m_connected = true;
        // Until a voice is chosen, a text is recorded with an empty voice, as "|text".
        m_voice.clear();
    }
    platform::SpeechCapabilities capabilities() const override
    {
        const std::lock_guard lock(m_service->m_mutex);
        return m_service->m_capabilities;
    }
    void disconnect() override { m_connected = false; }
    bool isConnected() const override { return m_connected; }

    std::vector<platform::SpeechVoice> voices() override
    {
        requireConnection();
        {
            std::unique_lock lock(m_service->m_mutex);
            // Counted before the wait, so that a test can see that a held listing has begun. The
            // wait gives up the mutex, which lets holdListings() change the flag.
            ++m_service->m_listings;
            m_service->m_released.wait(lock, [this] { return !m_service->m_held; });
        }
        // The block above has let go of the mutex that check() needs. The voices are read only
        // after this, so a held listing gives those installed meanwhile.
        m_service->check(RecordingSpeechService::Step::Voices);
        const std::lock_guard lock(m_service->m_mutex);
        std::vector<platform::SpeechVoice> voices;
        for (qsizetype i = 0; i < m_service->m_voices.size(); ++i) {
            const QString &voice = m_service->m_voices[i];
            // There may be fewer languages than voices: value(i) then gives an empty tag where an
            // index would be out of range. With voices "English" and "English+Adam" and the one
            // language "en", the second is a variant without a tag.
            voices.push_back(
                {voice, voice.contains(u'+'), QStringLiteral("recording"), voice, m_service->m_languages.value(i)});
        }
        return voices;
    }
    void selectVoice(const platform::SpeechVoice &voice) override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::SelectVoice);
        m_voice = voice.name; // the service takes any name, as speech-dispatcher does
    }
    // As speech-dispatcher's espeak-ng module does: the voice of that name,
    // else the first one of the language (espeak-ng's Pinyin for Mandarin),
    // else the service's default voice, recorded as no voice.
    void selectUnlisted(const QString &name, const QString &language) override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::SelectVoice);
        const std::lock_guard lock(m_service->m_mutex);
        const QStringList &voices = m_service->m_voices;
        // Stays -1 until something matches, and both loops stop at their first match, so a name
        // wins over a language. With an empty name, language "zh" and tags "en" and
        // "cmn-latn-pinyin", the first loop finds nothing and the second gives 1.
        qsizetype index = -1;
        for (qsizetype i = 0; index < 0 && i < voices.size(); ++i) {
            if (!name.isEmpty() && voices[i].compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        }
        for (qsizetype i = 0; index < 0 && i < m_service->m_languages.size(); ++i) {
            if (m_service->m_languages[i].compare(language == u"zh" ? QStringLiteral("cmn-latn-pinyin") : language,
                                                  Qt::CaseInsensitive) == 0)
                index = i;
        }
        // value() turns -1, or an index past the last voice, into an empty string, where
        // voices[index] would be out of range.
        m_voice = voices.value(index);
        ++m_service->m_unlistedChoices;
    }
    void speak(const QString &text) override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::Speak);
        const std::lock_guard lock(m_service->m_mutex);
        m_service->m_spoken.append(m_voice + u'|' + text);
    }
    void warmUp() override
    {
        requireConnection();
        // Shares the step with speak(), so a failure set for Speak stops the warm-up too; its
        // voice goes into a list apart from the spoken texts.
        m_service->check(RecordingSpeechService::Step::Speak);
        const std::lock_guard lock(m_service->m_mutex);
        m_service->m_warmedUp.append(m_voice);
    }

private:
    void requireConnection() const
    {
        if (!m_connected)
            throw platform::SpeechError("not connected");
    }

    RecordingSpeechService *m_service;
    bool m_connected = false;
    QString m_voice;
};

void RecordingSpeechService::install(const QStringList &voices, const QStringList &languages)
{
    const std::lock_guard lock(m_mutex);
    // Both lists are replaced together; leaving languages out clears the earlier tags.
    m_voices = voices;
    m_languages = languages;
}

void RecordingSpeechService::setCapabilities(const platform::SpeechCapabilities &capabilities)
{
    const std::lock_guard lock(m_mutex);
    m_capabilities = capabilities;
}

void RecordingSpeechService::failAt(Step step)
{
    const std::lock_guard lock(m_mutex);
    // One step fails at a time, on every call, until another is set; None ends the failures, as no
    // call checks for it.
    m_failing = step;
}

void RecordingSpeechService::holdListings(bool held)
{
    {
        // The flag changes under the mutex, so that a listing about to wait can't miss it. The
        // notice goes out after the lock is released, and a woken listing tests the flag again, so
        // notifying when held is true lets nothing through.
        const std::lock_guard lock(m_mutex);
        m_held = held;
    }
    m_released.notify_all();
}

QStringList RecordingSpeechService::spoken() const
{
    // The copy is made under the lock, so the caller's list stays as it is while workers go on
    // recording.
    const std::lock_guard lock(m_mutex);
    return m_spoken;
}

QStringList RecordingSpeechService::warmedUp() const
{
    const std::lock_guard lock(m_mutex);
    return m_warmedUp;
}

int RecordingSpeechService::connections() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections;
}

int RecordingSpeechService::listings() const
{
    const std::lock_guard lock(m_mutex);
    return m_listings;
}

int RecordingSpeechService::unlistedChoices() const
{
    const std::lock_guard lock(m_mutex);
    return m_unlistedChoices;
}

platform::SpeechFactory RecordingSpeechService::factory()
{
    // Each call makes a new, unconnected object, but all of them record into this service.
    return [this] { return std::make_unique<RecordingSpeech>(*this); };
}

void RecordingSpeechService::check(Step step) const
{
    const std::lock_guard lock(m_mutex);
    if (m_failing == step)
        throw platform::SpeechError("the recording service fails here");
}
