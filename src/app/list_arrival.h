#pragma once

#include "rollcall/name_list.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The current class's list at start-up, read on a thread of its own once
// the window shows, so that a list of a million names (9 MB, a fifth of a
// second) does not keep the window from showing. A command that needs the
// list waits for it; one that would wait long is told in the name area and
// runs once the list is in.
class ListArrival : public QObject
{
    Q_OBJECT

public:
    // How long a command waits for the list before the wait is told and
    // the command runs later.
    static constexpr std::chrono::milliseconds kLongWait{300};

    struct Host
    {
        // The list file of the class entered at start-up.
        std::function<QString()> listPath;
        // Enters the current class with the list read() gives, which
        // throws as reading the file does; without read() there is no file.
        std::function<void(const std::function<rollcall::NameList()> &read)> enter;
        // A command waits long (true), or no longer (false).
        std::function<void(bool)> showWaiting;
    };

    explicit ListArrival(Host host);
    // Waits for a read still running: a local file's read ends.
    ~ListArrival() override;

    // As the window shows: the list is read once the event loop runs; a
    // list not made yet has nothing to read and is entered at once.
    void start();
    // Runs the command once the list is in: at once when it is, or when the
    // read ends within kLongWait (a list that has not begun to be read is
    // read now); otherwise after the list has come in, after those that
    // came before it.
    void whenIn(std::function<void()> command);
    // Enters the list now, waiting for its read as long as it takes.
    void bringIn();
    bool isIn() const { return m_in; }

private:
    struct Read;

    // Enters the list when its read ends within wait (none: however long
    // it takes); a list whose read has not begun is read now.
    void waitFor(std::optional<std::chrono::milliseconds> wait);
    void beginRead(const QString &path);
    void readEnded();
    // Reads the list on this thread (a list not made yet has nothing to read).
    void enterNow();
    void enter(const std::function<rollcall::NameList()> &read);

    Host m_host;
    bool m_in = false;
    std::shared_ptr<Read> m_read;
    std::thread m_thread;
    std::vector<std::function<void()>> m_waiting;
};
