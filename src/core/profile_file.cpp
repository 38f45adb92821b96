/*
 * Loads a settings file into memory once and answers reads from there. A write goes to disk first
 * and then replaces the text in memory.
 */
#include "core/profile_file.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/file_bounds.h"

#include <QCoreApplication>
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
{
    // Checked before reading, so an oversized file is never loaded; m_text stays empty and read()
    // finds no key.
    if (const auto size = bounds::sizeAbove(m_path, bounds::kSettingsBytes)) {
        m_refusal = bounds::tooLargeText(
            QCoreApplication::translate(
                "FileBounds", "设置文件太大，不像是 Rolvex 写的，没有读取：Rolvex 用默认设置运行，也不会改写它"
                              "（窗口的位置和大小这次不保存）。请检查后删除或换掉它。"),
            m_path, *size, bounds::kSettingsBytes);
        return;
    }
    m_text = ProfileText(readAll(m_path));
}

std::optional<QString> ProfileFile::read(QByteArrayView section, QByteArrayView key) const
{
    return m_text.read(section, key);
}

void ProfileFile::write(QByteArrayView section, QByteArrayView key, const QString &value)
{
    if (!m_refusal.isEmpty())
        throw AppError(m_refusal);
    // The change is made on a copy because the file write can throw; m_text then still holds the
    // earlier contents.
    ProfileText changed = m_text;
    changed.set(section, key, value);
    writeFileAtomically(m_path, changed.bytes());
    m_text = std::move(changed); // only once the disk holds it
}
