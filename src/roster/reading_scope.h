#pragma once

#include <QtGlobal>

#include <atomic>

namespace roster {

// What one reading of a file keeps in all, across its sheets: rows and
// cells (a row counts as one more), so that a workbook of many sheets, or of
// one sheet many times over, is refused before it fills the memory. A class
// list of 200,000 rows of five columns under a heading stays below it.
inline constexpr qsizetype kMaxKeptCells = 1250000;
// Sheets of a workbook.
inline constexpr qsizetype kMaxSheets = 256;

// What a reading on another thread shows the one who waits for it, and how
// that one stops it.
struct ReadingProgress
{
    std::atomic<bool> cancelled = false;
    std::atomic<qsizetype> rowsRead = 0;
};

// Thrown out of a reading that was cancelled: nothing to tell anyone.
struct ReadingCancelled
{
};

// The reading of one file under way on this thread (readRoster makes it),
// which every sheet and XML part of the file reports to: the cells kept
// across all sheets, the sheets begun, the rows read, and a cancellation
// asked for from another thread.
class ReadingScope
{
public:
    explicit ReadingScope(ReadingProgress *progress = nullptr);
    ~ReadingScope();
    ReadingScope(const ReadingScope &) = delete;
    ReadingScope &operator=(const ReadingScope &) = delete;

    // The reading under way on this thread; none outside readRoster.
    static ReadingScope *current();

    // A sheet begun. Throws AppError (the reason) past kMaxSheets.
    void beginSheet();
    // A row read, with what it keeps. Throws AppError (the reason) when the
    // reading would keep more than kMaxKeptCells, ReadingCancelled when it
    // was cancelled.
    void keep(qsizetype cells);
    // Throws ReadingCancelled when the reading was cancelled.
    void checkCancelled() const;

private:
    ReadingProgress *m_progress;
    ReadingScope *m_outer;
    qsizetype m_kept = 0;
    qsizetype m_sheets = 0;
};

} // namespace roster
