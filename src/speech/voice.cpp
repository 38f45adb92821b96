#include "speech/voice.h"

#include <condition_variable>
#include <mutex>

namespace speech {

struct Voice::Worker
{
    explicit Worker(std::unique_ptr<platform::Speech> speech)
        : connection(std::move(speech))
    {
    }

    VoiceConnection connection; // used by one job at a time
    std::mutex mutex;
    std::condition_variable ended;
    bool working = false; // a job's thread runs
    Voice *owner = nullptr; // told of a job's end; null once the voice is gone
};

namespace {

// The caller's done tells the user of a failure in the program's words.
Voice::Outcome run(VoiceConnection &connection, const Voice::Job &job)
{
    try {
        job(connection);
        return Voice::Outcome::Succeeded;
    } catch (const platform::SpeechServiceSilent &) {
        return Voice::Outcome::ServiceSilent;
    } catch (const std::exception &) {
        return Voice::Outcome::Failed;
    }
}

} // namespace

Voice::Voice(const platform::SpeechFactory &createSpeech)
    : m_worker(std::make_shared<Worker>(createSpeech()))
    , m_capabilities(m_worker->connection.capabilities())
{
    m_worker->owner = this;
}

Voice::~Voice()
{
    std::unique_lock lock(m_worker->mutex);
    m_worker->owner = nullptr;
    if (m_worker->working) {
        m_worker->connection.cutShort();
        if (!m_worker->ended.wait_for(lock, kEndWait, [this] { return !m_worker->working; })) {
            // Stuck where it cannot be reached; it ends with the program.
            m_thread.detach();
            return;
        }
    }
    lock.unlock();
    if (m_thread.joinable())
        m_thread.join();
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
    if (m_thread.joinable())
        m_thread.join(); // the previous job has ended; its thread is on its way out
    m_running = true;
    m_runningDone = std::move(request.done);
    {
        const std::lock_guard lock(m_worker->mutex);
        m_worker->working = true;
    }
    m_thread = std::thread([worker = m_worker, job = std::move(request.job)] {
        const Outcome outcome = run(worker->connection, job);
        const std::lock_guard lock(worker->mutex);
        worker->working = false;
        worker->ended.notify_all();
        if (Voice *voice = worker->owner)
            QMetaObject::invokeMethod(
                voice, [voice, outcome] { voice->finished(outcome); }, Qt::QueuedConnection);
    });
}

void Voice::finished(Outcome outcome)
{
    const bool succeeded = outcome == Outcome::Succeeded;
    m_serviceSilent = outcome == Outcome::ServiceSilent;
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

} // namespace speech
