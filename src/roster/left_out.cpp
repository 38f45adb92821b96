/*
 * Builds the import's note from the sheet's counts, hidden rows first and the column's formula
 * errors second; a count of zero adds no sentence.
 */
#include "roster/left_out.h"

#include <QCoreApplication>

namespace roster {

QString leftOutNote(const Sheet &sheet, qsizetype column)
{
    QString note;
    if (sheet.hiddenRows > 0)
        note += QCoreApplication::translate("RosterSummary", "表格里隐藏的 %n 行没有导入。", nullptr,
                                            int(sheet.hiddenRows));
    const qsizetype errors = sheet.errorsInColumn.value(column);
    if (errors > 0) {
        // The count is already in place of %n here; the joining pattern below fills only %1 and
        // %2.
        const QString sentence = QCoreApplication::translate(
            "RosterSummary", "这一列的 %n 个公式错误（如 #N/A）没有导入。", nullptr, int(errors));
        //: One sentence of the summary, then another
        note = note.isEmpty() ? sentence : QCoreApplication::translate("RosterSummary", "%1%2").arg(note, sentence);
    }
    return note;
}

} // namespace roster
