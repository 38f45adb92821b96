/*
 * Turns a stream of cells and rows into a Sheet, holding memory to what the text in them needs.
 * Cells gather in m_row, and endRow moves them into the sheet; gaps are held as two counters,
 * m_emptyCells and m_emptyRows, and become real entries once text follows them. Hidden rows and
 * formula errors take the same path but leave only counts. Position matters throughout: row() and
 * column() include the pending gaps, so a skip must come before the cell or row it makes room for.
 */
#include "roster/sheet.h"

#include "core/app_error.h"
#include "roster/reading_scope.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace roster {

namespace {

// Counts that stay just past the limit, never overflowing however often
// a file repeats.
qsizetype saturated(qsizetype count, qsizetype more, qsizetype limit)
{
    // With a limit of 256, 250 and a repeat of 1,000,000 give min(250 + 257, 257) = 257: more is
    // cut before the sum, so the sum cannot overflow.
    return std::min(count + std::min(more, limit + 1), limit + 1);
}

bool isInvisible(QChar c)
{
    const QChar::Category category = c.category();
    return (category == QChar::Other_Format || category == QChar::Other_Control) && c != u'\t' && c != u'\n' &&
           c != u'\r';
}

// Zero-width joiners and non-joiners shape the letters of some scripts
// (Persian, the scripts of India) between them; elsewhere they are as
// invisible as the rest.
bool shapesLetters(const QString &text, qsizetype at)
{
    const QChar c = text[at];
    if (c != u'\u200C' && c != u'\u200D')
        return false;
    // Han letters do not join, so a joiner between two Chinese characters is dropped and the names
    // compare equal.
    const auto joins = [](QChar letter) { return letter.isLetter() && letter.script() != QChar::Script_Han; };
    return at > 0 && at + 1 < text.size() && joins(text[at - 1]) && joins(text[at + 1]);
}

} // namespace

QString withoutInvisibles(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !isInvisible(text[i]))
        ++i;
    if (i == text.size())
        return text;
    QString kept = text.left(i);
    // Neighbours are looked up in text, not in kept, so of two joiners in a row neither stands
    // between letters and both go.
    for (; i < text.size(); ++i)
        if (!isInvisible(text[i]) || shapesLetters(text, i))
            kept.append(text[i]);
    return kept;
}

bool isFormulaError(QStringView text)
{
    static const QStringList errors = {
        QStringLiteral("#NULL!"),    QStringLiteral("#DIV/0!"),       QStringLiteral("#VALUE!"),
        QStringLiteral("#REF!"),     QStringLiteral("#NAME?"),        QStringLiteral("#NUM!"),
        QStringLiteral("#N/A"),      QStringLiteral("#GETTING_DATA"), QStringLiteral("#SPILL!"),
        QStringLiteral("#CALC!"),    QStringLiteral("#FIELD!"),       QStringLiteral("#BLOCKED!"),
        QStringLiteral("#CONNECT!"), QStringLiteral("#BUSY!"),        QStringLiteral("#UNKNOWN!"),
    };
    // The whole text must match, so a cell such as "#1" stays text.
    if (text.startsWith(u'#'))
        return errors.contains(text);
    // LibreOffice's own: Err: and three digits.
    return text.size() == 7 && text.startsWith(QLatin1StringView("Err:")) &&
           std::all_of(text.cbegin() + 4, text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

SheetBuilder::SheetBuilder(QString name)
{
    if (ReadingScope *reading = ReadingScope::current())
        reading->beginSheet();
    m_sheet.name = std::move(name);
}

void SheetBuilder::addCell(const QString &original, qsizetype repeat)
{
    if (repeat <= 0)
        return;
    if (isFormulaError(original)) {
        addError(repeat);
        return;
    }
    const QString text = withoutInvisibles(original);
    const bool blank = QStringView(text).trimmed().isEmpty();
    if (m_rowHidden) {
        // Remembered because endRow counts a hidden row only when it held text; blanks and errors
        // do not make it count.
        m_hiddenRowHasText = m_hiddenRowHasText || !blank;
        return;
    }
    // Blanks alone say nothing; past the last column read, a cell is left
    // out with the empty ones before it.
    if (blank || column() >= kMaxColumns) {
        m_emptyCells = saturated(m_emptyCells, repeat, kMaxColumns);
        return;
    }
    const qsizetype empty = std::min(m_emptyCells, kMaxColumns - m_row.size());
    for (qsizetype i = 0; i < empty; ++i)
        m_row.append(QString());
    m_emptyCells = 0;
    const QString cell = text.left(kMaxCellLength);
    // column() is below kMaxColumns here, so at least one cell fits: after 250 cells a repeat of
    // 10 adds 6.
    for (qsizetype i = std::min(repeat, kMaxColumns - m_row.size()); i > 0; --i)
        m_row.append(cell);
}

void SheetBuilder::addError(qsizetype repeat)
{
    if (repeat <= 0 || m_rowHidden)
        return;
    const qsizetype first = column();
    const qsizetype end = std::min(first + std::min(repeat, kMaxColumns), kMaxColumns);
    if (end > m_sheet.errorsInColumn.size())
        m_sheet.errorsInColumn.resize(end);
    for (qsizetype c = first; c < end; ++c)
        ++m_sheet.errorsInColumn[c];
    // An error also takes up its place as an empty cell, so the cells after it keep their columns.
    m_emptyCells = saturated(m_emptyCells, repeat, kMaxColumns);
}

// Call it before the row's first cell: endRow does not clear m_row for a hidden row.
void SheetBuilder::hideRow()
{
    m_rowHidden = true;
}

void SheetBuilder::skipToColumn(qsizetype column)
{
    if (column > this->column())
        m_emptyCells = saturated(m_emptyCells, column - this->column(), kMaxColumns);
}

void SheetBuilder::endRow(qsizetype repeat)
{
    m_emptyCells = 0;
    if (m_rowHidden) {
        if (m_hiddenRowHasText)
            m_sheet.hiddenRows = saturated(m_sheet.hiddenRows, repeat, kMaxRows);
        m_rowsLeftOut = saturated(m_rowsLeftOut, repeat, kMaxRows);
        m_rowHidden = m_hiddenRowHasText = false;
        return;
    }
    if (repeat <= 0)
        return;
    if (m_row.isEmpty()) {
        m_emptyRows = saturated(m_emptyRows, repeat, kMaxRows);
        return;
    }
    // Tested before anything is appended, so an oversized repeat allocates nothing; exactly
    // kMaxRows rows still pass.
    if (m_sheet.rows.size() + m_emptyRows + std::min(repeat, kMaxRows + 1) > kMaxRows)
        throw AppError(
            QCoreApplication::translate("RosterRefusals", "工作表“%1”超过 %2 行").arg(m_sheet.name).arg(kMaxRows));
    // Two empty rows, then a row of 4 cells repeated 3 times, count as 2 + 3 * 5 = 17. The check
    // above bounds repeat, and so the product.
    if (ReadingScope *reading = ReadingScope::current())
        reading->keep(m_emptyRows + repeat * (m_row.size() + 1));
    for (; m_emptyRows > 0; --m_emptyRows)
        m_sheet.rows.append(QStringList());
    m_row.squeeze();
    for (qsizetype i = 1; i < repeat; ++i)
        m_sheet.rows.append(m_row);
    m_sheet.rows.append(std::exchange(m_row, QStringList()));
}

void SheetBuilder::skipToRow(qsizetype fileRow)
{
    // With 3 hidden rows left out, the file's row 10 is row 7 here.
    const qsizetype row = fileRow - m_rowsLeftOut;
    if (row > this->row())
        m_emptyRows = saturated(m_emptyRows, row - this->row(), kMaxRows);
}

// Empty rows still pending are dropped, which is why a sheet never ends in them.
Sheet SheetBuilder::take()
{
    return std::move(m_sheet);
}

} // namespace roster
