#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform {

// The speech service is missing, unreachable or refused a request.
class SpeechError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One connection to the system's speech service. Creating it starts nothing.
// Every call may wait for the service (starting it on demand, listing its
// voices can take seconds), so the program calls these off the window's
// thread. Failures throw SpeechError.
class Speech
{
public:
    virtual ~Speech() = default;

    virtual void connect() = 0;
    // Ends what this connection is still saying and closes it.
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;

    // The following need a connection.

    // Descriptions of the installed voices in the service's order, each one
    // different from the others.
    virtual QStringList voices() = 0;
    // Speaks with the voice at that position of voices() from now on.
    virtual void selectVoice(int position) = 0;
    // Discards whatever this connection still has queued, hands the text to
    // the service and returns without waiting for the speech.
    virtual void speak(const QString &text) = 0;
};

using SpeechFactory = std::function<std::unique_ptr<Speech>()>;

std::unique_ptr<Speech> createSpeech();

} // namespace platform
