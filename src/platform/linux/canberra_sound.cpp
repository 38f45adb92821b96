#include "platform/sound.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <canberra.h>

namespace platform {

namespace {

// The desktop's event sounds through libcanberra, from the freedesktop sound
// theme. libcanberra talks to the sound server synchronously (tens of
// milliseconds, longer when the server is slow), so every call runs on one
// worker thread of our own and the window never waits for it.
class CanberraSound final : public Sound
{
public:
    CanberraSound()
        : m_applicationName(QCoreApplication::applicationName().toUtf8())
    {
        m_worker.setMaxThreadCount(1); // one at a time: the context is ours alone
    }

    ~CanberraSound() override
    {
        m_worker.clear();
        m_worker.waitForDone();
        if (m_context)
            ca_context_destroy(m_context);
    }

    void playCountdownEnd() override
    {
        m_worker.start([this] { play(); });
    }

private:
    // Runs on the worker thread.
    void play()
    {
        // Created on first use, so that nothing at start-up waits on the sound server.
        if (!m_context) {
            if (ca_context_create(&m_context) != CA_SUCCESS) {
                m_context = nullptr;
                return;
            }
            ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_applicationName.constData(), nullptr);
        }
        // Older or other themes lack the timer's own event; "complete" is in
        // every freedesktop-compatible theme.
        if (ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "alarm-clock-elapsed", nullptr) == CA_ERROR_NOTFOUND)
            ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "complete", nullptr);
    }

    QByteArray m_applicationName;
    ca_context *m_context = nullptr;
    QThreadPool m_worker;
};

} // namespace

std::unique_ptr<Sound> createSound()
{
    return std::make_unique<CanberraSound>();
}

} // namespace platform
