#include "roster/name_column.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace roster {

namespace {

// The rows under a heading that tell a column of numbers.
constexpr qsizetype kNumberSampleRows = 10;
// Longer than any name in a class list: a remark or an address.
constexpr qsizetype kLongestLikelyName = 40;

// A heading as it is compared: without blanks, a mark of a required field
// ("*"), a colon or a note in brackets after it, in one letter case.
QString headingKey(QStringView cell)
{
    QString key;
    for (const QChar c : cell)
        if (!c.isSpace())
            key.append(c);
    while (key.startsWith(u'*') || key.startsWith(u'＊'))
        key.remove(0, 1);
    static constexpr std::pair<char16_t, char16_t> kBrackets[] = {
        {u'(', u')'}, {u'（', u'）'}, {u'[', u']'}, {u'【', u'】'}, {u'<', u'>'}, {u'〈', u'〉'},
    };
    for (bool cut = true; cut && !key.isEmpty();) {
        cut = false;
        const QChar last = key.back();
        if (QStringView(u":：*＊").contains(last)) {
            key.chop(1);
            cut = true;
        }
        for (const auto &[open, close] : kBrackets)
            if (last == close)
                if (const qsizetype note = key.lastIndexOf(open); note > 0) {
                    key.truncate(note);
                    cut = true;
                }
    }
    return key.toCaseFolded();
}

// How surely a heading names the pupils: 3 for 姓名 and Name, 2 for their
// usual variants, 1 for another prefix to 姓名 or 名字, 0 for none or for
// another person's name beside the pupil's ("家长姓名", "姓名（家长）").
int headingRank(QStringView cell, const QString &key)
{
    static const QStringList kOthers = {
        QStringLiteral("家长"), QStringLiteral("父"),     QStringLiteral("母"),   QStringLiteral("爸"),
        QStringLiteral("妈"),   QStringLiteral("监护"),   QStringLiteral("联系"), QStringLiteral("教师"),
        QStringLiteral("老师"), QStringLiteral("班主任"),
    };
    static const QStringList kVariants = {
        QStringLiteral("名字"),          QStringLiteral("学生"),      QStringLiteral("学生姓名"),
        QStringLiteral("学生名字"),      QStringLiteral("学员姓名"),  QStringLiteral("studentname"),
        QStringLiteral("student'sname"), QStringLiteral("pupilname"), QStringLiteral("pupil'sname"),
        QStringLiteral("fullname"),      QStringLiteral("names"),     QStringLiteral("studentnames"),
    };
    if (std::any_of(kOthers.cbegin(), kOthers.cend(), [cell](const QString &other) { return cell.contains(other); }))
        return 0;
    if (key == u"姓名" || key == u"name")
        return 3;
    if (kVariants.contains(key))
        return 2;
    return key.endsWith(u"姓名") || key.endsWith(u"名字") ? 1 : 0;
}

bool isNumber(QStringView cell)
{
    bool ok = false;
    (void)cell.trimmed().toDouble(&ok);
    return ok;
}

// A cell that may be a pupil's name: letters without digits (which numbers,
// dates, student numbers, telephone numbers and "三年级2班" have), not a
// sex and not a remark's length.
bool looksLikeName(QStringView cell)
{
    static const QStringList kSexes = {
        QStringLiteral("男"),  QStringLiteral("女"),   QStringLiteral("男生"), QStringLiteral("女生"),
        QStringLiteral("m"),   QStringLiteral("f"),    QStringLiteral("male"), QStringLiteral("female"),
        QStringLiteral("boy"), QStringLiteral("girl"),
    };
    if (cell.isEmpty() || cell.size() > kLongestLikelyName || cell.contains(u'@'))
        return false;
    bool letter = false;
    for (const QChar c : cell) {
        if (c.isDigit())
            return false;
        letter = letter || c.isLetter();
    }
    return letter && !kSexes.contains(cell.toString().toCaseFolded());
}

qsizetype columnCount(const Sheet &sheet)
{
    qsizetype count = 0;
    for (const QStringList &row : sheet.rows)
        count = std::max(count, row.size());
    return count;
}

// The column of names under headings in the row, and the blocks when the
// row heads several the same way; false when no heading names them.
bool findHeading(const Sheet &sheet, qsizetype row, NameColumn &found)
{
    const QStringList &cells = sheet.rows[row];
    QStringList keys;
    int best = 0;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        keys.append(headingKey(cells[c]));
        if (const int rank = headingRank(cells[c], keys.last()); rank > best) {
            best = rank;
            found.column = c;
        }
    }
    if (best == 0)
        return false;
    found.headerRow = row;
    found.headed = true;
    found.blocks.clear();
    if (keys.count(keys[found.column]) > 1)
        for (qsizetype c = 0; c < keys.size(); ++c)
            if (keys[c] == keys[found.column])
                found.blocks.append(c);
    return true;
}

// A row of headings over a column of numbers (学号, 序号): the first of
// the top rows with a cell of text over numbers from the next row down.
qsizetype headingsOverNumbers(const Sheet &sheet)
{
    for (qsizetype r = 0; r + 1 < std::min(sheet.rows.size(), kHeadingSearchRows); ++r) {
        const QStringList &row = sheet.rows[r];
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (row[c].trimmed().isEmpty() || isNumber(row[c]) || !isNumber(sheet.rows[r + 1].value(c)))
                continue;
            qsizetype cells = 0;
            qsizetype numbers = 0;
            for (qsizetype below = r + 1; below < std::min(sheet.rows.size(), r + 1 + kNumberSampleRows); ++below) {
                const QString cell = sheet.rows[below].value(c);
                if (cell.trimmed().isEmpty())
                    continue;
                ++cells;
                numbers += isNumber(cell);
            }
            if (cells >= 2 && numbers * 5 >= cells * 4)
                return r;
        }
    }
    return -1;
}

// The column with the most different cells that look like names in the
// rows sampled under the headings; else the one with the most cells.
qsizetype columnByContent(const Sheet &sheet, qsizetype headerRow, qsizetype columns)
{
    const qsizetype first = std::max<qsizetype>(headerRow + 1, 0);
    const qsizetype end = std::min(sheet.rows.size(), first + kContentSampleRows);
    qsizetype chosen = 0;
    qsizetype mostNames = 0;
    qsizetype mostCells = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        QSet<QString> names;
        qsizetype cells = 0;
        for (qsizetype r = first; r < end; ++r) {
            const QString cell = sheet.rows[r].value(c).trimmed();
            cells += !cell.isEmpty();
            if (looksLikeName(cell))
                names.insert(cell);
        }
        if (names.size() > mostNames || (mostNames == 0 && cells > mostCells)) {
            chosen = c;
            mostNames = std::max(mostNames, names.size());
            mostCells = std::max(mostCells, cells);
        }
    }
    return chosen;
}

QString columnLetters(qsizetype column)
{
    QString letters;
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    //: %1 is a spreadsheet column's letters
    return QCoreApplication::translate("RosterColumns", "%1 列").arg(letters);
}

} // namespace

bool isNameHeading(const QString &cell)
{
    return headingRank(cell, headingKey(cell)) > 0;
}

NameColumn findNameColumn(const Sheet &sheet)
{
    NameColumn found;
    found.columnCount = columnCount(sheet);
    for (qsizetype r = 0; r < std::min(sheet.rows.size(), kHeadingSearchRows); ++r)
        if (findHeading(sheet, r, found))
            return found;
    found.headerRow = headingsOverNumbers(sheet);
    found.column = columnByContent(sheet, found.headerRow, found.columnCount);
    return found;
}

NameColumn findNameColumn(const Sheet &sheet, qsizetype headerRow)
{
    NameColumn found;
    found.columnCount = columnCount(sheet);
    found.headerRow = std::clamp<qsizetype>(headerRow, -1, sheet.rows.size() - 1);
    if (found.headerRow < 0 || !findHeading(sheet, found.headerRow, found))
        found.column = columnByContent(sheet, found.headerRow, found.columnCount);
    return found;
}

QString columnCaption(const Sheet &sheet, const NameColumn &found, qsizetype column)
{
    const QString letters = columnLetters(column);
    const QString heading = found.headerRow >= 0 ? sheet.rows[found.headerRow].value(column).simplified() : QString();
    if (heading.isEmpty())
        return letters;
    //: A column's heading, then the text above in brackets
    return QCoreApplication::translate("RosterColumns", "%1（%2）").arg(heading, letters);
}

QString blocksCaption(const NameColumn &found)
{
    QStringList letters;
    for (const qsizetype column : found.blocks)
        letters.append(columnLetters(column));
    //: %1 lists the columns of names of a class list printed in blocks side by side
    return QCoreApplication::translate("RosterColumns", "全部姓名列：%1（先左后右）")
        .arg(letters.join(QCoreApplication::translate("RosterColumns", "、")));
}

ImportedNames namesInColumns(const Sheet &sheet, const QList<qsizetype> &columns, qsizetype headerRow)
{
    ImportedNames imported;
    QHash<QString, int> seen;
    for (const qsizetype column : columns)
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

ImportedNames namesInColumn(const Sheet &sheet, qsizetype column, qsizetype headerRow)
{
    return namesInColumns(sheet, {column}, headerRow);
}

} // namespace roster
