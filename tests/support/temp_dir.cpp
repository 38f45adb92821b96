/*
 * Writes and reads whole files by name; a failed write throws, while a file that cannot be opened
 * reads as empty.
 */
#include "support/temp_dir.h"

#include <QFile>

#include <stdexcept>

void TempDir::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempDir::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
