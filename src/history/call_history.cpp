#include "history/call_history.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/file_bounds.h"
#include "history/call_tally.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace history {

namespace {

[[noreturn]] void refused(const QString &path)
{
    throw AppError(
        QCoreApplication::translate("FileErrors", "Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

CallHistory::CallHistory(QString path)
    : m_path(std::move(path))
{
}

QByteArray CallHistory::lineOf(const QDateTime &when, const QString &name)
{
    return timeText(when) + '\t' + name.toUtf8();
}

void CallHistory::append(const QDateTime &when, const QString &name) const
{
    QFile file(m_path);
    // Unbuffered: the line goes to the system in one write, so another
    // program's reader never sees half of it, and a refusal is seen here.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        refused(m_path);
    QByteArray line;
    // After a torn last line the new one starts on a line of its own.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        line += '\n';
    line += lineOf(when, name) + '\n';
    if (file.write(line) != line.size())
        refused(m_path);
}

QByteArray CallHistory::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (const auto size = bounds::sizeAbove(m_path, bounds::kHistoryBytes))
        throw AppError(bounds::tooLargeText(
            QCoreApplication::translate("CallHistory", "点名记录太大，没有读取；新的点名照常记在它后面。"
                                                       "把它移走后，Rolvex 会重新开始记录。"),
            m_path, *size, bounds::kHistoryBytes));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    return file.readAll();
}

void CallHistory::removeLast(QList<QByteArray> lines) const
{
    QList<QByteArray> fileLines = read().split('\n');
    const qsizetype before = fileLines.size();
    // The piece after the last line end is a torn line, or nothing.
    for (qsizetype i = fileLines.size() - 2; i >= 0 && !lines.isEmpty(); --i) {
        if (lines.removeOne(fileLines[i]))
            fileLines.removeAt(i);
    }
    if (fileLines.size() != before)
        writeFileAtomically(m_path, fileLines.join('\n'));
}

void CallHistory::clear() const
{
    if (QFileInfo::exists(m_path))
        writeFileAtomically(m_path, {});
}

} // namespace history
