#include "platform/speech.h"

#include <windows.h>

#include <objbase.h>
#include <sapi.h>

#include <mutex>

namespace platform {

namespace {

[[noreturn]] void fail(const char *what, HRESULT result)
{
    throw SpeechError(QStringLiteral("%1 (0x%2)")
                          .arg(QLatin1String(what))
                          .arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0'))
                          .toStdString());
}

void check(HRESULT result, const char *what)
{
    if (FAILED(result))
        fail(what, result);
}

// Every call may come from another of the program's worker threads. They all
// join the multithreaded apartment, which this keeps alive between them so
// that the voice object made on one thread can be used on the next. The
// window's thread keeps the apartment Qt gave it.
void keepMultithreadedApartment()
{
    static std::once_flag once;
    std::call_once(once, [] {
        CO_MTA_USAGE_COOKIE cookie = nullptr;
        CoIncrementMTAUsage(&cookie); // held for the rest of the run
    });
}

class Apartment
{
public:
    Apartment()
        : m_joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
    {
    }
    ~Apartment()
    {
        if (m_joined)
            CoUninitialize();
    }
    Apartment(const Apartment &) = delete;
    Apartment &operator=(const Apartment &) = delete;

private:
    bool m_joined;
};

class Bstr
{
public:
    explicit Bstr(const QString &text)
        : m_text(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size())))
    {
    }
    Bstr() = default;
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr &) = delete;
    Bstr &operator=(const Bstr &) = delete;

    BSTR get() const { return m_text; }
    BSTR *out() { return &m_text; }
    QString toString() const { return QString::fromWCharArray(m_text, int(SysStringLen(m_text))); }

private:
    BSTR m_text = nullptr;
};

template <typename Interface>
class Com
{
public:
    Com() = default;
    ~Com() { reset(); }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;

    Interface *operator->() const { return m_pointer; }
    Interface *get() const { return m_pointer; }
    Interface **out()
    {
        reset();
        return &m_pointer;
    }
    void reset()
    {
        if (m_pointer)
            m_pointer->Release();
        m_pointer = nullptr;
    }

private:
    Interface *m_pointer = nullptr;
};

// SAPI 5 through its automation interface: the voice object SpVoice seen as
// ISpeechVoice, its voice tokens described in the system's language.
class SapiSpeech final : public Speech
{
public:
    SapiSpeech() { keepMultithreadedApartment(); }

    ~SapiSpeech() override
    {
        const Apartment apartment;
        m_voice.reset();
    }

    // SAPI lists its voices and loads one in milliseconds; the program
    // speaks only with the configured voice, as it always has on Windows.
    SpeechCapabilities capabilities() const override
    {
        return {
            .chineseStandIn = false, .listAfterEachCall = true, .speakBeforeListing = false, .warmUpAtStart = false};
    }

    void connect() override
    {
        if (m_voice.get())
            return;
        const Apartment apartment;
        check(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpeechVoice,
                               reinterpret_cast<void **>(m_voice.out())),
              "SAPI voice object not available");
    }

    void disconnect() override
    {
        if (!m_voice.get())
            return;
        const Apartment apartment;
        // An empty text with the purge flag stops what is being said.
        const Bstr nothing(QString{});
        long stream = 0;
        m_voice->Speak(nothing.get(), SVSFPurgeBeforeSpeak, &stream);
        m_voice.reset();
    }

    bool isConnected() const override { return m_voice.get() != nullptr; }

    std::vector<SpeechVoice> voices() override
    {
        const Apartment apartment;
        std::vector<SpeechVoice> result;
        forEachVoice([&](ISpeechObjectToken &token, const QString &id) {
            Bstr description;
            check(token.GetDescription(0, description.out()), "SAPI voice description");
            result.push_back({description.toString(), false, QStringLiteral("sapi"), id, QString()});
            return false;
        });
        return result;
    }

    void selectVoice(const SpeechVoice &voice) override
    {
        const Apartment apartment;
        const bool selected = forEachVoice([&](ISpeechObjectToken &token, const QString &id) {
            if (id != voice.name)
                return false;
            check(m_voice->putref_Voice(&token), "SAPI voice selection");
            return true;
        });
        if (!selected)
            throw SpeechError("SAPI voice not installed: " + voice.description.toStdString());
    }

    void speak(const QString &text) override
    {
        const Apartment apartment;
        const Bstr words(text);
        long stream = 0;
        check(m_voice->Speak(words.get(), SpeechVoiceSpeakFlags(SVSFlagsAsync | SVSFPurgeBeforeSpeak), &stream),
              "SAPI speak");
    }

private:
    // Calls visit with each installed voice's token and identifier until it
    // returns true; tells whether one did.
    template <typename Visit>
    bool forEachVoice(Visit visit)
    {
        const Bstr none(QString{});
        Com<ISpeechObjectTokens> tokens;
        check(m_voice->GetVoices(none.get(), none.get(), tokens.out()), "SAPI voice list");
        long count = 0;
        check(tokens->get_Count(&count), "SAPI voice count");
        for (long i = 0; i < count; ++i) {
            Com<ISpeechObjectToken> token;
            check(tokens->Item(i, token.out()), "SAPI voice item");
            Bstr id;
            check(token->get_Id(id.out()), "SAPI voice id");
            if (visit(*token.get(), id.toString()))
                return true;
        }
        return false;
    }

    Com<ISpeechVoice> m_voice;
};

} // namespace

SpeechSystem speechSystem()
{
    return SpeechSystem::Windows;
}

std::unique_ptr<Speech> createSpeech()
{
    return std::make_unique<SapiSpeech>();
}

} // namespace platform
