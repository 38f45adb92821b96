#include "speech/voice.h"

namespace speech {

Voice::Voice(const platform::SpeechFactory &createSpeech)
    : m_connection(createSpeech())
{
}

Voice::~Voice()
{
    if (m_worker.joinable())
        m_worker.join();
}

void Voice::runInBackground(Job job, Done done)
{
    Request request{std::move(job), std::move(done)};
    if (m_running)
        m_waiting = std::move(request);
    else
        start(std::move(request));
}

void Voice::start(Request request)
{
    if (m_worker.joinable())
        m_worker.join(); // the previous job has ended; its thread is on its way out
    m_running = true;
    m_runningDone = std::move(request.done);
    m_worker = std::thread([this, job = std::move(request.job)] {
        const bool succeeded = run(job);
        QMetaObject::invokeMethod(this, [this, succeeded] { finished(succeeded); }, Qt::QueuedConnection);
    });
}

void Voice::finished(bool succeeded)
{
    m_running = false;
    const Done done = std::move(m_runningDone);
    if (m_waiting) {
        Request next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
    }
    if (done)
        done(succeeded);
    if (!m_running)
        emit idle();
}

bool Voice::run(const Job &job)
{
    try {
        job(m_connection);
        return true;
    } catch (const std::exception &) {
        return false; // the caller's done tells the user in the program's words
    }
}

} // namespace speech
