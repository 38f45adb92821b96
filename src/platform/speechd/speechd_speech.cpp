#include "platform/speech.h"
#include "platform/speechd/voice_descriptions.h"

#include <libspeechd.h>

#include <csignal>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

QString fromC(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// libspeechd writes to its socket without guarding against a server that has
// gone away; the default action of SIGPIPE would end the program.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

class SpeechdSpeech final : public Speech
{
public:
    ~SpeechdSpeech() override { disconnect(); }

    void connect() override
    {
        ignoreBrokenPipes();
        char *error = nullptr;
        // Autospawn starts a stopped server, as every speech-dispatcher client
        // does; the program calls this off the window's thread.
        m_connection = spd_open2("rolvex", "voice", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        const QString reason = fromC(error);
        std::free(error);
        if (!m_connection)
            throw SpeechError("Cannot connect to speech-dispatcher: " + reason.toStdString());
    }

    void disconnect() override
    {
        if (!m_connection)
            return;
        spd_cancel(m_connection);
        spd_close(m_connection);
        m_connection = nullptr;
        m_voices.clear();
    }

    bool isConnected() const override { return m_connection != nullptr; }

    QStringList voices() override
    {
        // Every output module's voices, module by module in the server's order.
        char **modules = spd_list_modules(connection());
        if (!modules)
            throw SpeechError("speech-dispatcher did not list its output modules");
        std::vector<ServiceVoice> voices;
        bool listed = false;
        for (char **module = modules; *module; ++module) {
            if (spd_set_output_module(m_connection, *module) != 0)
                continue;
            SPDVoice **moduleVoices = spd_list_synthesis_voices(m_connection);
            if (!moduleVoices)
                continue; // a module without voices or out of order offers none
            listed = true;
            for (SPDVoice **voice = moduleVoices; *voice; ++voice)
                voices.push_back({fromC(*module), fromC((*voice)->name), fromC((*voice)->language)});
            free_spd_voices(moduleVoices);
        }
        const bool hadModules = modules[0] != nullptr;
        free_spd_modules(modules);
        if (hadModules && !listed)
            throw SpeechError("speech-dispatcher did not list its voices");
        m_voices = std::move(voices);
        return voiceDescriptions(m_voices);
    }

    void selectVoice(int position) override
    {
        if (m_voices.empty())
            voices();
        if (position < 0 || position >= static_cast<int>(m_voices.size()))
            throw SpeechError("No voice at position " + std::to_string(position));
        const ServiceVoice &voice = m_voices[static_cast<std::size_t>(position)];
        if (spd_set_output_module(connection(), voice.module.toUtf8().constData()) != 0
            || spd_set_synthesis_voice(m_connection, voice.name.toUtf8().constData()) != 0)
            throw SpeechError("speech-dispatcher refused the voice " + voice.name.toStdString());
    }

    void speak(const QString &text) override
    {
        if (spd_cancel(connection()) != 0 || spd_say(m_connection, SPD_TEXT, text.toUtf8().constData()) < 0)
            throw SpeechError("speech-dispatcher did not take the text");
    }

private:
    SPDConnection *connection() const
    {
        if (!m_connection)
            throw SpeechError("Not connected to speech-dispatcher");
        return m_connection;
    }

    SPDConnection *m_connection = nullptr;
    // The voices of the latest listing on this connection, which positions
    // refer to.
    std::vector<ServiceVoice> m_voices;
};

} // namespace

std::unique_ptr<Speech> createSpeech()
{
    return std::make_unique<SpeechdSpeech>();
}

} // namespace platform
