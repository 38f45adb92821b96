#include "roster/text_table.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/text_encoding.h"

#include <algorithm>

namespace roster {

namespace {

// The lines a table's separator is judged on.
constexpr qsizetype kLayoutSampleRows = 100;

// Walks a table's text cell by cell as spreadsheets quote it: a cell that
// begins with a quote runs to the quote that ends it, two quotes in it
// standing for one. Calls endCell with each cell's text and endRow at each
// line's end, until endRow returns false.
template <typename EndCell, typename EndRow>
void scanCells(QStringView text, QChar separator, EndCell endCell, EndRow endRow)
{
    QString cell;
    bool quoted = false;
    const auto cellEnds = [&] {
        endCell(cell);
        cell.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                cell.append(c);
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                cell.append(text[++i]);
            else
                quoted = false;
        } else if (c == u'"' && cell.isEmpty()) {
            quoted = true;
        } else if (c == separator && !separator.isNull()) {
            cellEnds();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            cellEnds();
            if (!endRow())
                return;
        } else if (cell.size() < kMaxCellLength) {
            cell.append(c);
        }
    }
    cellEnds();
    endRow();
}

// A name written surname first in Latin letters, "Smith, John": the two
// cells a comma makes of it.
bool isSurnameFirst(const QStringList &cells)
{
    const auto isNamePart = [](QStringView part) {
        bool latin = false;
        for (const QChar c : part) {
            if (c.isLetter())
                latin = latin || c.script() == QChar::Script_Latin;
            else if (!c.isSpace() && c != u'-' && c != u'\'' && c != u'.')
                return false;
        }
        return latin;
    };
    return cells.size() == 2 && cells[1].startsWith(u' ') && isNamePart(cells[0]) && isNamePart(cells[1]);
}

// The line that Excel puts first to name the separator: "sep=;".
std::optional<QChar> namedSeparator(QStringView firstLine)
{
    if (firstLine.endsWith(u'\r'))
        firstLine.chop(1);
    if (firstLine.size() == 5 && firstLine.startsWith(QLatin1StringView("sep="), Qt::CaseInsensitive))
        return firstLine[4];
    return std::nullopt;
}

} // namespace

TextLayout textLayout(QStringView text)
{
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    if (const auto named = namedSeparator(text.first(firstLineEnd < 0 ? text.size() : firstLineEnd)))
        return {*named, firstLineEnd < 0 ? text.size() : firstLineEnd + 1};
    TextLayout chosen;
    qsizetype mostDivided = 0;
    for (const QChar candidate : {u'\t', u';', u','}) {
        qsizetype rows = 0;
        qsizetype divided = 0;
        bool inNamesOnly = candidate == u',';
        QStringList cells;
        scanCells(
            text, candidate, [&cells](const QString &cell) { cells.append(cell); },
            [&] {
                if (cells.size() > 1 || !cells[0].trimmed().isEmpty()) { // not a blank line
                    ++rows;
                    if (cells.size() > 1) {
                        ++divided;
                        inNamesOnly = inNamesOnly && isSurnameFirst(cells);
                    }
                }
                cells.clear();
                return rows < kLayoutSampleRows;
            });
        if (divided > mostDivided && divided * 3 > rows && !inNamesOnly) {
            mostDivided = divided;
            chosen.separator = candidate;
        }
    }
    return chosen;
}

Sheet tableOfText(QStringView text, const QString &name)
{
    const TextLayout layout = textLayout(text);
    SheetBuilder sheet(name);
    scanCells(
        text.sliced(layout.start), layout.separator, [&sheet](const QString &cell) { sheet.addCell(cell); },
        [&sheet] {
            sheet.endRow();
            return true;
        });
    return sheet.take();
}

Workbook readTextTable(QByteArrayView bytes, const QString &name)
{
    const TextEncodings found = encodingsOf(bytes);
    Workbook readings;
    // One text at a time: each reading of a large file is large.
    for (const TextEncoding encoding : found.encodings) {
        const std::optional<QString> text = decodeText(bytes, encoding);
        if (!text)
            throw AppError(unknownEncodingReason());
        Sheet sheet = tableOfText(*text, name);
        if (!found.certain)
            sheet.encoding = encodingCaption(encoding);
        readings.append(std::move(sheet));
    }
    if (readings.isEmpty())
        throw AppError(unknownEncodingReason());
    return readings;
}

} // namespace roster
