#include "desktop/fresh_speech_service.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/wait.h>

#include <csignal>

namespace {

// The client library may have started it as a child of this process, which
// then has to collect it.
bool gone(pid_t pid)
{
    return ::waitpid(pid, nullptr, WNOHANG) == pid || ::kill(pid, 0) != 0;
}

} // namespace

bool stopSpeechService(QString *error)
{
    const QString pidFile =
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("speech-dispatcher/pid/speech-dispatcher.pid");
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return true; // none runs: one started on its own has ended, or none was
    const pid_t pid = file.readAll().trimmed().toInt();
    if (pid <= 0 || gone(pid))
        return true; // none runs
    // It ends its voice modules as it stops; it has been seen to ignore
    // SIGTERM.
    ::kill(pid, SIGTERM);
    if (!QTest::qWaitFor([pid] { return gone(pid); }, 1000))
        ::kill(pid, SIGKILL);
    if (!QTest::qWaitFor([pid] { return gone(pid); }, 1000)) {
        *error = QStringLiteral("speech-dispatcher (pid %1) did not stop").arg(pid);
        return false;
    }
    return true;
}
