#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// The speech service is missing, unreachable or refused a request.
class SpeechError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The service is installed but does not answer: nothing listens where it
// should, or nothing replies there. Installing anything would not help.
class SpeechServiceSilent : public SpeechError
{
public:
    using SpeechError::SpeechError;
};

// A voice the service offers.
struct SpeechVoice
{
    // What the user sees and set.ini stores; unique within one listing.
    QString description;
    // A variant of a base voice: espeak-ng offers each of its voices once
    // plain and once per variant ("Afrikaans+Adam"), about a hundred times.
    bool variant = false;
    // How the service itself names the voice; this selects it on any
    // connection, also on one made after the listing.
    QString module;
    QString name;
    // Its language as the service tags it ("cmn-LATN-PINYIN"); empty when
    // the service does not say.
    QString language;
};

// The systems whose speech services differ in what they need installed.
enum class SpeechSystem
{
    Linux,
    Windows
};

// The system whose service createSpeech connects to.
SpeechSystem speechSystem();

// How the program works with a service, by what the service can do.
struct SpeechCapabilities
{
    // A configured voice that is not installed, or none configured, is
    // stood in for, name by name, by the installed voice that speaks the
    // letters of the name (Mandarin Chinese for Chinese characters); without
    // it only the configured voice speaks.
    bool chineseStandIn = false;
    // Lists the voices in milliseconds: they are listed afresh after each
    // call, which notices a voice installed or removed by the next one.
    // Otherwise a listing takes seconds and the service answers no one
    // meanwhile: it runs as seldom as it can and a call waits for it.
    bool listAfterEachCall = false;
    // Chooses a voice without a listing (selectUnlisted): a run that has no
    // listing yet speaks at once and lists once left alone for a while.
    // Otherwise the voices are listed before the first name is spoken.
    bool speakBeforeListing = false;
    // Loads a voice at its first use, for long enough to hold a name up:
    // the voice is made ready as the window first shows (warmUp).
    bool warmUpAtStart = false;

    bool operator==(const SpeechCapabilities &) const = default;
};

// One connection to the system's speech service. Creating it starts nothing.
// Every call may wait for the service (starting it on demand, listing its
// voices can take seconds), so the program calls these off the window's
// thread. Failures throw SpeechError.
class Speech
{
public:
    virtual ~Speech() = default;

    // Needs no connection, and may be asked on any thread.
    virtual SpeechCapabilities capabilities() const = 0;

    virtual void connect() = 0;
    // Ends what this connection is still saying and closes it.
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    // Called from another thread: a call waiting for the service returns at
    // once with a failure, and so does every later call. For a service
    // whose calls can wait long; the default does nothing.
    virtual void cutShort() {}

    // The following need a connection.

    // The installed voices in the service's order.
    virtual std::vector<SpeechVoice> voices() = 0;
    // Speaks with that voice from now on; it may come from a listing made on
    // another connection.
    virtual void selectVoice(const SpeechVoice &voice) = 0;
    // Speaks from now on with the voice the service calls name, or, where it
    // has none by that name (or name is empty), with its voice for the
    // language (an ISO 639 code; zh: Mandarin Chinese): a choice made without
    // a listing, for a service whose listing takes long. A service that lists
    // at once need not offer it.
    virtual void selectUnlisted(const QString &name, const QString & /*language*/)
    {
        throw SpeechError("no voice is chosen without a listing: " + name.toStdString());
    }
    // Discards whatever this connection still has queued, hands the text to
    // the service and returns without waiting for the speech.
    virtual void speak(const QString &text) = 0;
    // Has the service make the selected voice ready without a sound, so that
    // the first text is not held up by its loading, and returns without
    // waiting for that. For a service that loads a voice at its first use;
    // the default does nothing.
    virtual void warmUp() {}
};

using SpeechFactory = std::function<std::unique_ptr<Speech>()>;

std::unique_ptr<Speech> createSpeech();

} // namespace platform
