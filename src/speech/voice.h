#pragma once

#include "platform/speech.h"
#include "speech/voice_connection.h"

#include <QObject>

#include <functional>
#include <optional>
#include <thread>

namespace speech {

// A voice object (the main window's MainVoice and PreviewVoice). Creating it
// starts nothing. Its work with the speech service runs on a thread of its
// own, one job at a time, so the window never waits for the service.
class Voice : public QObject
{
    Q_OBJECT

public:
    // A job throws when the service fails.
    using Job = std::function<void(VoiceConnection &)>;
    using Done = std::function<void(bool succeeded)>;

    explicit Voice(const platform::SpeechFactory &createSpeech);
    // Waits for a running job.
    ~Voice() override;

    // Runs the job in the background and then done on this object's thread.
    // A job asked for while another runs waits for it; a newer one takes the
    // place of one still waiting, whose done is never called.
    void runInBackground(Job job, Done done);
    // A job runs or waits.
    bool busy() const { return m_running; }

signals:
    // A job has ended and none runs or waits.
    void idle();

private:
    struct Request
    {
        Job job;
        Done done;
    };

    void start(Request request);
    void finished(bool succeeded);
    bool run(const Job &job);

    VoiceConnection m_connection; // used by one job at a time
    std::thread m_worker;
    Done m_runningDone;
    bool m_running = false;
    std::optional<Request> m_waiting;
};

} // namespace speech
