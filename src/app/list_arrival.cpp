/*
 * Hands a list from a reading thread to the object's own thread and enters it once. The reader
 * fills the shared Read under its mutex, wakes a blocked waiter and queues readEnded(). Whichever
 * of the two comes first enters the list; m_in turns the other away. Commands still waiting then
 * run in the order they came.
 */
#include "app/list_arrival.h"

#include <QFileInfo>
#include <QTimer>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

struct ListArrival::Read
{
    std::mutex mutex;
    std::condition_variable endedCondition;
    bool ended = false;
    std::optional<rollcall::NameList> list;
    std::exception_ptr error;
};

ListArrival::ListArrival(Host host)
    : m_host(std::move(host))
{
}

ListArrival::~ListArrival()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ListArrival::start()
{
    if (m_in || m_read)
        return;
    const QString path = m_host.listPath();
    if (!QFileInfo::exists(path)) {
        enterNow();
        return;
    }
    // Once the window's first paint is under way.
    QTimer::singleShot(0, this, [this, path] { beginRead(path); });
}

void ListArrival::beginRead(const QString &path)
{
    // A command or bringIn() may have entered the list before the timer fired.
    if (m_in)
        return;
    m_read = std::make_shared<Read>();
    m_thread = std::thread([this, read = m_read, path] {
        std::optional<rollcall::NameList> list;
        std::exception_ptr error;
        try {
            list = rollcall::readNameListFile(path);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(read->mutex);
            read->list = std::move(list);
            read->error = error;
            // Set under the lock, so a waiter cannot miss it between testing and sleeping.
            read->ended = true;
        }
        read->endedCondition.notify_all();
        // Dropped should the arrival be gone by then: it waits for this
        // thread before it goes.
        QMetaObject::invokeMethod(this, &ListArrival::readEnded, Qt::QueuedConnection);
    });
}

void ListArrival::whenIn(std::function<void()> command)
{
    // A command blocks only while the queue is empty; later ones join it at once, which keeps
    // their order and spares another 300 ms each.
    if (m_waiting.empty())
        waitFor(kLongWait);
    if (m_in) {
        command();
        return;
    }
    if (m_waiting.empty())
        m_host.showWaiting(true);
    m_waiting.push_back(std::move(command));
}

void ListArrival::bringIn()
{
    waitFor(std::nullopt);
}

void ListArrival::waitFor(std::optional<std::chrono::milliseconds> wait)
{
    if (m_in)
        return;
    if (!m_read) {
        enterNow();
        return;
    }
    std::unique_lock lock(m_read->mutex);
    const auto ended = [this] { return m_read->ended; };
    if (wait)
        m_read->endedCondition.wait_for(lock, *wait, ended);
    else
        m_read->endedCondition.wait(lock, ended);
    const bool read = m_read->ended;
    lock.unlock();
    if (read)
        readEnded();
}

void ListArrival::readEnded()
{
    if (m_in)
        return;
    // Brief, as ended is already set: the thread has at most its notify and its queued call left.
    m_thread.join();
    // A read error is thrown again inside the host's enter, as a direct read's would be.
    enter([read = m_read] {
        if (read->error)
            std::rethrow_exception(read->error);
        return std::move(*read->list);
    });
    const std::vector<std::function<void()>> waiting = std::exchange(m_waiting, {});
    if (!waiting.empty())
        m_host.showWaiting(false);
    for (const std::function<void()> &command : waiting)
        command();
}

void ListArrival::enterNow()
{
    const QString path = m_host.listPath();
    if (QFileInfo::exists(path))
        enter([&path] { return rollcall::readNameListFile(path); });
    else
        enter({});
}

void ListArrival::enter(const std::function<rollcall::NameList()> &read)
{
    // Set before the host runs, so neither a call back into this object nor a throw can enter the
    // list twice.
    m_in = true;
    m_host.enter(read);
}
