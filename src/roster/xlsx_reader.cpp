#include "roster/xlsx_reader.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/xml_text.h"
#include "roster/zip_archive.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace roster {

namespace {

struct Relationship
{
    QString type;
    QString target;
};

// A part's relationships (its _rels/<name>.rels), by id; none when it has
// no such part.
QHash<QString, Relationship> relationships(ZipArchive &zip, const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString rels =
        part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, Relationship> found;
    if (!zip.contains(rels))
        return found;
    XmlPart xml(zip.read(rels));
    while (xml.next())
        if (xml.isStart() && xml.is(QLatin1StringView("Relationship")))
            found.insert(xml.attribute(QLatin1StringView("Id")).toString(),
                         {xml.attribute(QLatin1StringView("Type")).toString(),
                          xml.attribute(QLatin1StringView("Target")).toString()});
    return found;
}

// A relationship's target as a member of the archive: from the root when it
// starts with a slash, otherwise beside the part.
QString resolve(const QString &part, const QString &target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(part.left(part.lastIndexOf(u'/') + 1) + target);
}

std::optional<QString> targetOfType(const QHash<QString, Relationship> &rels, QLatin1StringView type)
{
    for (const Relationship &rel : rels)
        if (rel.type.endsWith(type))
            return rel.target;
    return std::nullopt;
}

// The text of a shared or inline string: its runs, without the phonetic
// guide that Japanese sheets add to names.
QString richText(XmlPart &xml)
{
    QString text;
    int phonetic = 0;
    for (int depth = 1; depth > 0 && xml.next();) {
        if (xml.isEnd()) {
            --depth;
            if (xml.is(QLatin1StringView("rPh")))
                --phonetic;
        } else if (xml.is(QLatin1StringView("t")) && phonetic == 0) {
            appendCapped(text, xml.text()); // reads to its end
        } else {
            ++depth;
            if (xml.is(QLatin1StringView("rPh")))
                ++phonetic;
        }
    }
    return text;
}

QStringList sharedStrings(ZipArchive &zip, const QString &part)
{
    QStringList strings;
    if (!zip.contains(part))
        return strings;
    XmlPart xml(zip.read(part));
    while (xml.next())
        if (xml.isStart() && xml.is(QLatin1StringView("si")))
            strings.append(richText(xml));
    return strings;
}

// "C5" as its column (2) and row (4) from zero; nothing for what is no cell
// reference a sheet can hold.
struct CellReference
{
    qsizetype column = -1;
    qsizetype row = -1;
};
CellReference cellReference(QStringView text)
{
    CellReference reference;
    qsizetype i = 0;
    qsizetype column = 0;
    for (; i < text.size() && i < 3 && text[i] >= u'A' && text[i] <= u'Z'; ++i)
        column = column * 26 + (text[i].unicode() - u'A' + 1);
    bool ok = false;
    const qlonglong row = text.sliced(i).toLongLong(&ok);
    if (i > 0 && ok && row >= 1 && row <= 1048576) {
        reference.column = column - 1;
        reference.row = qsizetype(row) - 1;
    }
    return reference;
}

// A number as the sheet stores it, whole numbers (student numbers) without
// the ".0" or exponent a writer may give them.
QString numberText(const QString &value)
{
    // Digits alone are already as shown.
    if (std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); }))
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return value;
}

QString cellText(QStringView type, const QString &value, const QStringList &shared)
{
    if (type == QLatin1StringView("s")) {
        bool ok = false;
        const qsizetype index = value.toLongLong(&ok);
        if (!ok || index < 0 || index >= shared.size())
            throw AppError(damagedReason());
        return shared[index];
    }
    if (type == QLatin1StringView("b"))
        return value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type.isEmpty() || type == QLatin1StringView("n"))
        return numberText(value);
    return value; // str (a formula's text), e (an error), d (a date as text)
}

Sheet readSheet(ZipArchive &zip, const QString &name, const QString &part, const QStringList &shared)
{
    SheetBuilder sheet(name);
    XmlPart xml(zip.read(part));
    bool inRow = false;
    while (xml.next()) {
        if (xml.isStart() && xml.is(QLatin1StringView("row"))) {
            bool ok = false;
            const qlonglong row = xml.attribute(QLatin1StringView("r")).toLongLong(&ok);
            if (ok && row >= 1 && row <= 1048576)
                sheet.skipToRow(qsizetype(row) - 1);
            inRow = true;
        } else if (xml.isEnd() && xml.is(QLatin1StringView("row"))) {
            sheet.endRow();
            inRow = false;
        } else if (xml.isStart() && xml.is(QLatin1StringView("c")) && inRow) {
            const CellReference reference = cellReference(xml.attribute(QLatin1StringView("r")));
            const QString type = xml.attribute(QLatin1StringView("t")).toString();
            QString value;
            for (int depth = 1; depth > 0 && xml.next();) {
                if (xml.isEnd())
                    --depth;
                else if (xml.is(QLatin1StringView("v")))
                    value = xml.text().left(kMaxCellLength);
                else if (xml.is(QLatin1StringView("is")))
                    value = richText(xml);
                else
                    xml.skip(); // a formula, an extension
            }
            sheet.skipToColumn(reference.column);
            sheet.addCell(type == QLatin1StringView("inlineStr") ? value : cellText(type, value, shared));
        }
    }
    return sheet.take();
}

} // namespace

Workbook readXlsx(ZipArchive &zip)
{
    const QString workbookPart =
        resolve(QString(), targetOfType(relationships(zip, QString()), QLatin1StringView("/officeDocument"))
                               .value_or(QStringLiteral("xl/workbook.xml")));
    const QHash<QString, Relationship> rels = relationships(zip, workbookPart);
    const std::optional<QString> sharedTarget = targetOfType(rels, QLatin1StringView("/sharedStrings"));
    const QStringList shared = sharedTarget ? sharedStrings(zip, resolve(workbookPart, *sharedTarget)) : QStringList();

    Workbook workbook;
    XmlPart xml(zip.read(workbookPart));
    QList<std::pair<QString, QString>> sheets; // name, part
    while (xml.next()) {
        if (!xml.isStart() || !xml.is(QLatin1StringView("sheet")))
            continue;
        const auto rel = rels.constFind(xml.attribute(QLatin1StringView("id")).toString());
        if (rel == rels.cend() || !rel->type.endsWith(QLatin1StringView("/worksheet")))
            continue; // a chart sheet holds no cells
        sheets.append({xml.attribute(QLatin1StringView("name")).toString(), resolve(workbookPart, rel->target)});
    }
    for (const auto &[name, part] : sheets)
        workbook.append(readSheet(zip, name, part, shared));
    return workbook;
}

} // namespace roster
