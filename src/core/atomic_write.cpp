#include "core/atomic_write.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

[[noreturn]] void refused(const QString &path)
{
    throw AppError(
        QCoreApplication::translate("FileErrors", "Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

bool flushToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

// Where the folder takes no new file but the file itself is writable (a lab
// machine whose folder an administrator has locked), the file is written in
// place: opened without truncating, the new bytes written in one call, then
// cut to length and flushed. A crash in that one write can still leave a
// mixture of old and new bytes, which no single file can avoid; a write that
// fails puts the old bytes back.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const QByteArray old = file.readAll();
    const auto put = [&file](const QByteArray &content) {
        return file.seek(0) && file.write(content) == content.size() && file.resize(content.size()) &&
               flushToDisk(file);
    };
    if (put(bytes))
        return true;
    put(old);
    return false;
}

} // namespace

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only at commit (a size limit,
    // a full disk) would otherwise still rename the short file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (!writeInPlace(path, bytes))
            refused(path);
        return;
    }
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        refused(path);
    }
    if (!file.commit())
        refused(path);
}
