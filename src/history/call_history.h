#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace history {

// A call history file: one line per call, "yyyy-MM-dd HH:mm:ss<TAB>name\n"
// in local time and UTF-8, only ever appended to. A crash during an append
// can leave a torn last line; reading skips it (see tallyCalls) and the next
// append starts on a line of its own.
class CallHistory
{
public:
    explicit CallHistory(QString path);

    const QString &path() const { return m_path; }

    // Adds one line in one write. Throws AppError "Unable to write to <path>"
    // when refused.
    void append(const QDateTime &when, const QString &name) const;
    // The file's bytes; none while there is no file. Throws AppError with the
    // system's reason when it cannot be read.
    QByteArray read() const;
    // Empties the file, atomically; nothing to do while there is none.
    void clear() const;

private:
    QString m_path;
};

} // namespace history
