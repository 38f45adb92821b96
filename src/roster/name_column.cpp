#include "roster/name_column.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace roster {

namespace {

// How far down a sheet its headings are looked for: below a title or two.
constexpr qsizetype kHeaderSearchRows = 5;

bool isNameHeading(const QString &cell)
{
    const QString heading = cell.trimmed();
    return heading == QStringLiteral("姓名") || heading == QStringLiteral("名字") ||
           heading.compare(QLatin1StringView("name"), Qt::CaseInsensitive) == 0;
}

bool isNumber(const QString &cell)
{
    bool ok = false;
    cell.trimmed().toDouble(&ok);
    return ok;
}

QString columnLetters(qsizetype column)
{
    QString letters;
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return letters;
}

} // namespace

NameColumn findNameColumn(const Sheet &sheet)
{
    NameColumn found;
    for (const QStringList &row : sheet.rows)
        found.columnCount = std::max(found.columnCount, row.size());
    for (qsizetype r = 0; r < std::min(sheet.rows.size(), kHeaderSearchRows); ++r) {
        const QStringList &row = sheet.rows[r];
        const auto heading = std::find_if(row.cbegin(), row.cend(), isNameHeading);
        if (heading != row.cend()) {
            found.headerRow = r;
            found.column = heading - row.cbegin();
            return found;
        }
    }
    qsizetype most = 0;
    for (qsizetype column = 0; column < found.columnCount; ++column) {
        const qsizetype texts = std::count_if(sheet.rows.cbegin(), sheet.rows.cend(), [column](const QStringList &row) {
            const QString cell = row.value(column);
            return !cell.trimmed().isEmpty() && !isNumber(cell);
        });
        if (texts > most) {
            most = texts;
            found.column = column;
        }
    }
    return found;
}

QString columnCaption(const Sheet &sheet, const NameColumn &found, qsizetype column)
{
    //: %1 is a spreadsheet column's letters
    const QString letters = QCoreApplication::translate("RosterColumns", "%1 列").arg(columnLetters(column));
    const QString heading = found.headerRow >= 0 ? sheet.rows[found.headerRow].value(column).simplified() : QString();
    if (heading.isEmpty())
        return letters;
    //: A column's heading, then the text above in brackets
    return QCoreApplication::translate("RosterColumns", "%1（%2）").arg(heading, letters);
}

ImportedNames namesInColumn(const Sheet &sheet, qsizetype column, qsizetype headerRow)
{
    ImportedNames imported;
    QHash<QString, int> seen;
    for (qsizetype r = headerRow + 1; r < sheet.rows.size(); ++r) {
        QString name = sheet.rows[r].value(column);
        for (const QChar blank : {u'\r', u'\n', u'\t'})
            name.replace(blank, u' ');
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        if (name.size() > kMaxNameLength)
            throw AppError(QCoreApplication::translate("RosterRefusals", "第 %1 行的姓名超过 %2 个字符，不像是姓名")
                               .arg(r + 1)
                               .arg(kMaxNameLength));
        if (++seen[name] == 2)
            imported.duplicates.append(name);
        imported.names.append(name);
    }
    return imported;
}

} // namespace roster
