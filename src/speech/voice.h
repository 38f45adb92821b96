#pragma once

#include "platform/speech.h"
#include "speech/voice_connection.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace speech {

// A voice object (the main window's callVoice and PreviewVoice). Creating it
// starts nothing. Its work with the speech service runs on a thread of its
// own, one job at a time, so the window never waits for the service.
class Voice : public QObject
{
    Q_OBJECT

public:
    // A job throws when the service fails.
    using Job = std::function<void(VoiceConnection &)>;
    using Done = std::function<void(bool succeeded)>;
    enum class Outcome
    {
        Succeeded,
        Failed,
        ServiceSilent, // platform::SpeechServiceSilent
    };

    // How long destroying a voice, as the program ends, waits for a job.
    static constexpr std::chrono::milliseconds kEndWait{300};

    explicit Voice(const platform::SpeechFactory &createSpeech);
    // Cuts a running job short and waits for it at most kEndWait; a job that
    // still has not ended is left to end on its own.
    ~Voice() override;

    // Runs the job in the background and then done on this object's thread.
    // A job asked for while another runs waits for it; a newer one takes the
    // place of one still waiting, whose done is never called.
    void runInBackground(Job job, Done done);
    // A job runs or waits.
    bool busy() const { return m_running; }
    // Numbers what is asked of the voice, so that a request overtaken by a
    // later one before its job could start can be dropped.
    quint64 newRequest() { return ++m_requests; }
    bool isLatest(quint64 request) const { return request == m_requests; }
    // What the service can do, as it said when the voice was made.
    const platform::SpeechCapabilities &capabilities() const { return m_capabilities; }
    // The last job that ended failed for a service that is installed but
    // does not answer.
    bool foundServiceSilent() const { return m_serviceSilent; }

signals:
    // A job has ended and none runs or waits.
    void idle();

private:
    struct Request
    {
        Job job;
        Done done;
    };
    // What a job's thread shares with the voice; a thread left to end on
    // its own keeps it.
    struct Worker;

    void start(Request request);
    void finished(Outcome outcome);

    std::shared_ptr<Worker> m_worker;
    platform::SpeechCapabilities m_capabilities;
    std::thread m_thread;
    Done m_runningDone;
    bool m_running = false;
    bool m_serviceSilent = false;
    std::optional<Request> m_waiting;
    quint64 m_requests = 0;
};

} // namespace speech
