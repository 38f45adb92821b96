#include "roster/reading_scope.h"

#include "core/app_error.h"

#include <QCoreApplication>

namespace roster {

namespace {

thread_local ReadingScope *currentReading = nullptr;

} // namespace

ReadingScope::ReadingScope(ReadingProgress *progress)
    : m_progress(progress)
    , m_outer(currentReading)
{
    currentReading = this;
}

ReadingScope::~ReadingScope()
{
    currentReading = m_outer;
}

ReadingScope *ReadingScope::current()
{
    return currentReading;
}

void ReadingScope::beginSheet()
{
    if (++m_sheets > kMaxSheets)
        throw AppError(QCoreApplication::translate("RosterRefusals", "工作簿里的工作表超过 %1 个，不像是一份名单")
                           .arg(kMaxSheets));
}

void ReadingScope::keep(qsizetype cells)
{
    checkCancelled();
    m_kept += cells;
    if (m_kept > kMaxKeptCells)
        throw AppError(
            QCoreApplication::translate("RosterRefusals", "表格里的单元格超过 %1 个（各工作表合计），不像是一份名单")
                .arg(kMaxKeptCells));
    if (m_progress)
        m_progress->rowsRead.fetch_add(1, std::memory_order_relaxed);
}

void ReadingScope::checkCancelled() const
{
    if (m_progress && m_progress->cancelled.load(std::memory_order_relaxed))
        throw ReadingCancelled();
}

} // namespace roster
