#include "platform/speech.h"
#include "platform/speechd/service_probe.h"
#include "platform/speechd/socket_guard.h"
#include "platform/speechd/voice_descriptions.h"

#include <libspeechd.h>

#include <QStandardPaths>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

using std::chrono::milliseconds;

// The client library waits for the server without limit; every call here
// gives up after this long and fails as a missing server does.
constexpr milliseconds kCallBound{1500};
// Except listing the voices: the server prepares the whole list before it
// sends a line, 2 s for espeak-ng's 13,000 voices on an idle machine and
// several times that under load.
constexpr milliseconds kListingBound{30000};
// Closing, also when the program ends, waits no longer for the server to
// stop speaking.
constexpr milliseconds kCloseBound{500};

// The language every voice is selected with. espeak-ng's module applies a
// setting only when it differs from the one of the message before, also
// one from another connection, and applies the language before the voice:
// with the same language each time, the voice a name selects is never left
// in place of it by a change of language. For "zh" or "cmn" espeak-ng reads
// with its plain Mandarin voice, for this tag with its Pinyin one, the one
// the program chooses from the listing (measured with 0.11.4 and 1.51).
constexpr char kMandarin[] = "cmn-latn-pinyin";

QString fromC(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A connection that failed although the server is installed failed for a
// server that does not answer; without the server, for want of it.
[[noreturn]] void cannotConnect(const QString &reason)
{
    const std::string text = "Cannot connect to speech-dispatcher: " + reason.toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
        throw SpeechServiceSilent(text);
    throw SpeechError(text);
}

// speech-dispatcher names the plain form of a voice variant "none".
bool isVariant(const char *variant)
{
    return variant && *variant && std::strcmp(variant, "none") != 0;
}

// libspeechd writes to its socket without guarding against a server that has
// gone away; the default action of SIGPIPE would end the program.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Frees what the client library allocated with malloc.
struct FreeAddress
{
    void operator()(SPDConnectionAddress *address) const { SPDConnectionAddress__free(address); }
};

class SpeechdSpeech final : public Speech
{
public:
    ~SpeechdSpeech() override { disconnect(); }

    // Listing espeak-ng's 13,000 voices takes seconds, during which the
    // server answers no other client, and espeak-ng loads a voice with its
    // dictionary at its first text.
    SpeechCapabilities capabilities() const override
    {
        return {.chineseStandIn = true, .listAfterEachCall = false, .speakBeforeListing = true, .warmUpAtStart = true};
    }

    void connect() override
    {
        ignoreBrokenPipes();
        char *error = nullptr;
        const std::unique_ptr<SPDConnectionAddress, FreeAddress> address(spd_get_default_address(&error));
        QString reason = fromC(error);
        std::free(error);
        if (!address)
            throw SpeechError("No address for speech-dispatcher: " + reason.toStdString());
        if (probeService(*address, m_guard, kCallBound) == ServiceState::Silent || m_guard.isCut())
            throw SpeechServiceSilent("speech-dispatcher does not answer");

        // Autospawn starts a stopped server, as every speech-dispatcher client
        // does; the program calls this off the window's thread.
        error = nullptr;
        m_connection = spd_open2("rolvex", "voice", nullptr, SPD_MODE_SINGLE, address.get(), 1, &error);
        reason = fromC(error);
        std::free(error);
        if (!m_connection)
            cannotConnect(reason);
        // The library leaves a connection whose first request went unanswered
        // without its stream.
        if (!m_connection->stream || !m_guard.guard(m_connection->socket)) {
            disconnect();
            throw SpeechServiceSilent("speech-dispatcher does not answer");
        }
        m_guard.bound(kCallBound);
    }

    void disconnect() override
    {
        if (!m_connection)
            return;
        m_guard.bound(kCloseBound);
        spd_cancel(m_connection);
        spd_close(m_connection);
        m_connection = nullptr;
        m_guard.release();
    }

    bool isConnected() const override { return m_connection != nullptr; }

    void cutShort() override { m_guard.cut(); }

    std::vector<SpeechVoice> voices() override
    {
        SPDConnection *const connection = this->connection();
        m_guard.bound(kListingBound);
        std::vector<SpeechVoice> voices = listVoices(connection);
        m_guard.bound(kCallBound);
        return voices;
    }

    void selectVoice(const SpeechVoice &voice) override
    {
        if (spd_set_output_module(connection(), voice.module.toUtf8().constData()) != 0 ||
            spd_set_language(m_connection, kMandarin) != 0 ||
            spd_set_synthesis_voice(m_connection, voice.name.toUtf8().constData()) != 0)
            throw SpeechError("speech-dispatcher refused the voice " + voice.name.toStdString());
    }

    // On the default output module. The espeak-ng module keeps the voice the
    // language gave it when the name is not one of its voices (measured).
    void selectUnlisted(const QString &name, const QString &language) override
    {
        const QByteArray spoken = language == u"zh" ? QByteArray(kMandarin) : language.toUtf8();
        if (spd_set_language(connection(), spoken.constData()) != 0 ||
            (!name.isEmpty() && spd_set_synthesis_voice(m_connection, name.toUtf8().constData()) != 0))
            throw SpeechError("speech-dispatcher refused the voice " + name.toStdString());
    }

    void speak(const QString &text) override
    {
        if (spd_cancel(connection()) != 0 || spd_say(m_connection, SPD_TEXT, text.toUtf8().constData()) < 0)
            throw SpeechError("speech-dispatcher did not take the text");
    }

    // espeak-ng loads a voice with its dictionary (Mandarin's is large) for
    // the first text it reads with it: on a freshly started service the
    // first name was heard 1.4 s late, later ones within 0.1 s. A full stop
    // alone loads it as any text does and is read as a pause, every sample
    // zero (measured). A lowered volume is no way to silence it: the module
    // kept it for the next connection's names (measured).
    void warmUp() override
    {
        if (spd_say(connection(), SPD_TEXT, "。") < 0)
            throw SpeechError("speech-dispatcher did not take the text");
    }

private:
    // Every output module's voices, module by module in the server's order.
    static std::vector<SpeechVoice> listVoices(SPDConnection *connection)
    {
        char **modules = spd_list_modules(connection);
        if (!modules)
            throw SpeechError("speech-dispatcher did not list its output modules");
        std::vector<ServiceVoice> serviceVoices;
        std::vector<bool> variants;
        bool listed = false;
        for (char **module = modules; *module; ++module) {
            if (spd_set_output_module(connection, *module) != 0)
                continue;
            SPDVoice **moduleVoices = spd_list_synthesis_voices(connection);
            if (!moduleVoices)
                continue; // a module without voices or out of order offers none
            listed = true;
            for (SPDVoice **voice = moduleVoices; *voice; ++voice) {
                serviceVoices.push_back({fromC(*module), fromC((*voice)->name), fromC((*voice)->language)});
                variants.push_back(isVariant((*voice)->variant));
            }
            free_spd_voices(moduleVoices);
        }
        const bool hadModules = modules[0] != nullptr;
        free_spd_modules(modules);
        if (hadModules && !listed)
            throw SpeechError("speech-dispatcher did not list its voices");

        const QStringList descriptions = voiceDescriptions(serviceVoices);
        std::vector<SpeechVoice> voices;
        voices.reserve(serviceVoices.size());
        for (std::size_t i = 0; i < serviceVoices.size(); ++i)
            voices.push_back({descriptions[static_cast<qsizetype>(i)], variants[i], serviceVoices[i].module,
                              serviceVoices[i].name, serviceVoices[i].language});
        return voices;
    }

    SPDConnection *connection() const
    {
        if (!m_connection)
            throw SpeechError("Not connected to speech-dispatcher");
        return m_connection;
    }

    SPDConnection *m_connection = nullptr;
    SocketGuard m_guard; // bounds every call, lets another thread cut one short
};

} // namespace

SpeechSystem speechSystem()
{
    return SpeechSystem::Linux;
}

std::unique_ptr<Speech> createSpeech()
{
    return std::make_unique<SpeechdSpeech>();
}

} // namespace platform
