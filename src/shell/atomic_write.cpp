#include "shell/atomic_write.h"

#include "shell/app_error.h"

#include <QDir>
#include <QSaveFile>

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only at commit (a size limit,
    // a full disk) would otherwise still rename the short file into place.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
    if (!ok) {
        file.cancelWriting();
        throw AppError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
    }
    if (!file.commit())
        throw AppError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}
