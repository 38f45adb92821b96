/*
 * Passes names to the history file, with m_refusalTold carrying the outcome of one write over to
 * the next call.
 */
#include "history/call_recorder.h"

#include "core/app_error.h"
#include "history/call_tally.h"

#include <QCoreApplication>

#include <utility>

namespace history {

CallRecorder::CallRecorder(QString path)
    : m_history(std::move(path))
{
}

bool CallRecorder::record(const QDateTime &when, const QString &name)
{
    if (!namesSomebody(name))
        return false;
    try {
        m_history.append(when, name);
        m_refusalTold = false;
        return true;
    } catch (const AppError &error) {
        // Every call still tries the write; only the message is held back, and the next success
        // arms it again.
        if (m_refusalTold)
            return false;
        m_refusalTold = true;
        throw AppError(QCoreApplication::translate("CallHistory",
                                                   "点名记录无法写入，点名照常进行，但不再记录，直到可以写入为止。\n%1")
                           .arg(error.text()));
    }
}

} // namespace history
