#include "platform/sound.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThreadPool>

#include <canberra.h>

namespace platform {

namespace {

// libcanberra, loaded when the first sound plays: it and the codecs it
// brings along (six libraries) cost start-up a tenth of its time, and many
// runs never end a countdown.
struct Canberra
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;

    bool loaded() const { return create && destroy && changeProps && play; }

    // False when the library or one of the functions is missing.
    bool load()
    {
        QLibrary library(QStringLiteral("canberra"), 0);
        create = reinterpret_cast<decltype(create)>(library.resolve("ca_context_create"));
        destroy = reinterpret_cast<decltype(destroy)>(library.resolve("ca_context_destroy"));
        changeProps = reinterpret_cast<decltype(changeProps)>(library.resolve("ca_context_change_props"));
        play = reinterpret_cast<decltype(play)>(library.resolve("ca_context_play"));
        return loaded();
    }
};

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
            m_canberra.destroy(m_context);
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
            if (!m_canberra.loaded() && !m_canberra.load())
                return;
            if (m_canberra.create(&m_context) != CA_SUCCESS) {
                m_context = nullptr;
                return;
            }
            m_canberra.changeProps(m_context, CA_PROP_APPLICATION_NAME, m_applicationName.constData(), nullptr);
        }
        // Older or other themes lack the timer's own event; "complete" is in
        // every freedesktop-compatible theme.
        if (m_canberra.play(m_context, 0, CA_PROP_EVENT_ID, "alarm-clock-elapsed", nullptr) == CA_ERROR_NOTFOUND)
            m_canberra.play(m_context, 0, CA_PROP_EVENT_ID, "complete", nullptr);
    }

    QByteArray m_applicationName;
    Canberra m_canberra; // set on the worker thread, used there and after it is done
    ca_context *m_context = nullptr;
    QThreadPool m_worker;
};

} // namespace

std::unique_ptr<Sound> createSound()
{
    return std::make_unique<CanberraSound>();
}

} // namespace platform
