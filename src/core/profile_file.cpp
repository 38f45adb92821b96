#include "core/profile_file.h"

#include "core/atomic_write.h"

#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // a missing or unreadable file reads as all defaults
    return file.readAll();
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
    , m_text(readAll(m_path))
{
}

std::optional<QString> ProfileFile::read(QByteArrayView section, QByteArrayView key) const
{
    return m_text.read(section, key);
}

void ProfileFile::write(QByteArrayView section, QByteArrayView key, const QString &value)
{
    ProfileText changed = m_text;
    changed.set(section, key, value);
    writeFileAtomically(m_path, changed.bytes());
    m_text = std::move(changed); // only once the disk holds it
}
