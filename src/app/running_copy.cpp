#include "app/running_copy.h"

#include "platform/remote_control.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

// A copy started a moment ago takes requests only once its window shows
// (a double click on the program's icon starts two).
constexpr int kWaitForTheFirstMs = 3000;
constexpr int kAskAgainMs = 100;

QString lockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("rolvex.lock"));
}

} // namespace

RunningCopy::RunningCopy()
    : m_lock(lockPath())
{
}

bool RunningCopy::handedOver()
{
    // A lock left by a copy that ended without removing it is taken over.
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError)
        return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const platform::RemoteReply reply = platform::requestRemoteAction(platform::RemoteAction::ShowWindow);
        if (reply == platform::RemoteReply::Done)
            return true;
        if (reply != platform::RemoteReply::NotRunning || waited.elapsed() >= kWaitForTheFirstMs)
            return false;
        QThread::msleep(kAskAgainMs);
    }
}
