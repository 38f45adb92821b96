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
        m_service->check(RecordingSpeechService::Step::Connect);
        const std::lock_guard lock(m_service->m_mutex);
        ++m_service->m_connections;
        m_connected = true;
        m_voice.clear();
    }
    void disconnect() override { m_connected = false; }
    bool isConnected() const override { return m_connected; }

    QStringList voices() override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::Voices);
        const std::lock_guard lock(m_service->m_mutex);
        return m_service->m_voices;
    }
    void selectVoice(int position) override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::Voices); // a position means a place in the list
        m_service->check(RecordingSpeechService::Step::SelectVoice);
        const std::lock_guard lock(m_service->m_mutex);
        if (position < 0 || position >= m_service->m_voices.size())
            throw platform::SpeechError("no voice at that position");
        m_voice = m_service->m_voices[position];
    }
    void speak(const QString &text) override
    {
        requireConnection();
        m_service->check(RecordingSpeechService::Step::Speak);
        const std::lock_guard lock(m_service->m_mutex);
        m_service->m_spoken.append(m_voice + u'|' + text);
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

void RecordingSpeechService::install(const QStringList &voices)
{
    const std::lock_guard lock(m_mutex);
    m_voices = voices;
}

void RecordingSpeechService::failAt(Step step)
{
    const std::lock_guard lock(m_mutex);
    m_failing = step;
}

QStringList RecordingSpeechService::spoken() const
{
    const std::lock_guard lock(m_mutex);
    return m_spoken;
}

int RecordingSpeechService::connections() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections;
}

platform::SpeechFactory RecordingSpeechService::factory()
{
    return [this] { return std::make_unique<RecordingSpeech>(*this); };
}

void RecordingSpeechService::check(Step step) const
{
    const std::lock_guard lock(m_mutex);
    if (m_failing == step)
        throw platform::SpeechError("the recording service fails here");
}
