#pragma once

#include "support/temp_dir.h"

#include <QByteArray>
#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>

#include <memory>

// Orca, the screen reader, on an accessibility bus, with settings of its
// own, speaking through the session's speech-dispatcher. What it says is
// read from its debug output ("SPEECH OUTPUT" lines), which it writes to a
// terminal: a file it writes to it would buffer, and it ends only when
// killed, which loses the buffer.
class ScreenReader
{
public:
    // Empty when it is installed; otherwise why not.
    static QString missing();

    // Started on the accessibility bus that the session bus names.
    explicit ScreenReader(const QString &sessionBusAddress);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Waits until it has said that it is on: it listens to programs then.
    bool waitUntilOn();
    // Waits until it has said the text (an utterance that starts with it,
    // as it ends each with a full stop), after what it said before.
    bool waitToSay(const QString &text);
    // Everything it has said, one utterance a line.
    QStringList said() const { return m_said; }

private:
    void readTerminal();

    TempDir m_home;
    QProcess m_orca;
    int m_terminal = -1; // its controlling side
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_partialLine;
    QStringList m_said;
    qsizetype m_heard = 0; // utterances a wait has matched
};
