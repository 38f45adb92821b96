#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace history {

// A call history file: one line per call, "yyyy-MM-dd HH:mm:ss<TAB>name\n"
// in local time and UTF-8, appended to, and rewritten whole only to take a
// call back. A crash during an append can leave a torn last line; reading
// skips it (see tallyCalls) and the next append starts on a line of its own.
class CallHistory
{
public:
    explicit CallHistory(QString path);

    const QString &path() const { return m_path; }

    // A call's line, without its line end.
    static QByteArray lineOf(const QDateTime &when, const QString &name);

    // Adds one line in one write. Throws AppError "Unable to write to <path>"
    // when refused.
    void append(const QDateTime &when, const QString &name) const;
    // The file's bytes; none while there is no file. Throws AppError with the
    // system's reason when it cannot be read, and saying so when it is
    // larger than bounds::kHistoryBytes (reading it would cost more time and
    // memory than a table is worth); append() goes on all the same.
    QByteArray read() const;
    // Takes lines out, each given without its line end: for each, the last
    // whole line equal to it that is not taken already (a line given twice,
    // the last two), so that a call taken back loses the lines it added and
    // no earlier call's. Lines not found are passed over; the file is
    // rewritten atomically when one is found. Throws AppError as read()
    // does, and "Unable to write to <path>" when the rewrite is refused.
    void removeLast(QList<QByteArray> lines) const;
    // Empties the file, atomically; nothing to do while there is none.
    void clear() const;

private:
    QString m_path;
};

} // namespace history
