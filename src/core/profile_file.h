#pragma once

#include "core/profile_text.h"

// The settings file on disk. It is read once when the object is made; each
// write goes to the disk at once and atomically (a new file renamed over the
// old one), so a crash or a full disk never leaves a half-written file. A
// file larger than bounds::kSettingsBytes is refused: it reads as no keys,
// and is never written over, so that what it holds is not lost.
class ProfileFile
{
public:
    explicit ProfileFile(QString path);

    std::optional<QString> read(QByteArrayView section, QByteArrayView key) const;

    // Throws AppError "Unable to write to <path>" when the system refuses,
    // and the refusal() when the file was refused; the file and this object
    // then keep their previous contents.
    void write(QByteArrayView section, QByteArrayView key, const QString &value);

    const QString &path() const { return m_path; }
    // Why the file was not read; empty when it was (or is missing).
    const QString &refusal() const { return m_refusal; }

private:
    QString m_path;
    QString m_refusal;
    ProfileText m_text;
};
