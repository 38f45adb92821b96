#include "roster/xlsx_reader.h"

#include "core/app_error.h"
#include "roster/number_format.h"
#include "roster/refusals.h"
#include "roster/xml_text.h"
#include "roster/zip_archive.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cctype>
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
    XmlPart xml(zip.open(rels));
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

// Excel writes the characters XML cannot hold (line ends and other control
// characters) as _xHHHH_, the code in hexadecimal, and an underscore that
// would start such a code as _x005F_.
QString excelUnescaped(const QString &text)
{
    qsizetype at = text.indexOf(QLatin1StringView("_x"));
    if (at < 0)
        return text;
    QString decoded;
    qsizetype done = 0;
    for (; at >= 0; at = text.indexOf(QLatin1StringView("_x"), at)) {
        const QStringView hex = QStringView(text).sliced(at + 2, std::min<qsizetype>(4, text.size() - at - 2));
        if (hex.size() < 4 || at + 6 >= text.size() || text[at + 6] != u'_' ||
            !std::all_of(hex.cbegin(), hex.cend(),
                         [](QChar c) { return c.unicode() < 128 && isxdigit(c.unicode()); })) {
            ++at;
            continue;
        }
        decoded += QStringView(text).sliced(done, at - done);
        decoded += QChar(hex.toUShort(nullptr, 16));
        at += 7;
        done = at;
    }
    return decoded.append(QStringView(text).sliced(done));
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
            appendCapped(text, excelUnescaped(xml.text())); // reads to its end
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
    XmlPart xml(zip.open(part));
    while (xml.next())
        if (xml.isStart() && xml.is(QLatin1StringView("si")))
            strings.append(richText(xml));
    return strings;
}

bool isTrue(QStringView value)
{
    return value == QLatin1StringView("1") || value == QLatin1StringView("true");
}

// The number format of each cell style (a cell's s attribute), as codes:
// the workbook's own formats by their ids, the built-in ones otherwise.
QStringList numberFormats(ZipArchive &zip, const std::optional<QString> &part)
{
    QStringList formats;
    if (!part || !zip.contains(*part))
        return formats;
    QHash<int, QString> own;
    XmlPart xml(zip.open(*part));
    bool inCellStyles = false;
    while (xml.next()) {
        if (xml.is(QLatin1StringView("cellXfs"))) {
            inCellStyles = xml.isStart();
        } else if (xml.isStart() && xml.is(QLatin1StringView("numFmt"))) {
            own.insert(xml.attribute(QLatin1StringView("numFmtId")).toInt(),
                       xml.attribute(QLatin1StringView("formatCode")).toString());
        } else if (xml.isStart() && xml.is(QLatin1StringView("xf")) && inCellStyles) {
            const int id = xml.attribute(QLatin1StringView("numFmtId")).toInt();
            formats.append(own.contains(id) ? own.value(id) : builtInNumberFormat(id));
        }
    }
    return formats;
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

// What the workbook holds for its cells' text.
struct Strings
{
    QStringList shared;
    QStringList formats; // by cell style
    bool date1904 = false;
};

// A number as the cell's format shows it.
QString numberText(const QString &value, qsizetype style, const Strings &strings)
{
    // Digits alone under General (most cells) are already as shown.
    const QString code = strings.formats.value(style, QStringLiteral("General"));
    const bool general = code.compare(QLatin1StringView("General"), Qt::CaseInsensitive) == 0;
    if (general && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); }))
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? shownNumber(number, code, strings.date1904) : value;
}

// A cell's text by its type; nothing for an error.
std::optional<QString> cellText(QStringView type, const QString &value, qsizetype style, const Strings &strings)
{
    if (type == QLatin1StringView("s")) {
        // A shared string cell without a value is an empty one, as Excel
        // and LibreOffice read it.
        if (value.trimmed().isEmpty())
            return QString();
        bool ok = false;
        const qsizetype index = value.toLongLong(&ok);
        if (!ok || index < 0 || index >= strings.shared.size())
            throw AppError(damagedReason());
        return strings.shared[index];
    }
    if (type == QLatin1StringView("e"))
        return std::nullopt;
    if (type == QLatin1StringView("b"))
        return value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type.isEmpty() || type == QLatin1StringView("n"))
        return numberText(value, style, strings);
    if (type == QLatin1StringView("str"))
        return excelUnescaped(value);
    return value; // d (a date as text)
}

Sheet readSheet(ZipArchive &zip, const QString &name, const QString &part, const Strings &strings)
{
    SheetBuilder sheet(name);
    XmlPart xml(zip.open(part));
    bool inRow = false;
    while (xml.next()) {
        if (xml.isStart() && xml.is(QLatin1StringView("row"))) {
            bool ok = false;
            const qlonglong row = xml.attribute(QLatin1StringView("r")).toLongLong(&ok);
            if (ok && row >= 1 && row <= 1048576)
                sheet.skipToRow(qsizetype(row) - 1);
            if (isTrue(xml.attribute(QLatin1StringView("hidden"))))
                sheet.hideRow();
            inRow = true;
        } else if (xml.isEnd() && xml.is(QLatin1StringView("row"))) {
            sheet.endRow();
            inRow = false;
        } else if (xml.isStart() && xml.is(QLatin1StringView("c")) && inRow) {
            const CellReference reference = cellReference(xml.attribute(QLatin1StringView("r")));
            const QString type = xml.attribute(QLatin1StringView("t")).toString();
            const qsizetype style = xml.attribute(QLatin1StringView("s")).toLongLong();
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
            const std::optional<QString> text =
                type == QLatin1StringView("inlineStr") ? value : cellText(type, value, style, strings);
            if (text)
                sheet.addCell(*text);
            else
                sheet.addError();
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
    // Excel's binary workbook has the same container, with binary parts.
    if (workbookPart.endsWith(QLatin1StringView(".bin"), Qt::CaseInsensitive))
        throw AppError(binaryWorkbookReason());
    const QHash<QString, Relationship> rels = relationships(zip, workbookPart);
    const auto partOfType = [&](QLatin1StringView type) -> std::optional<QString> {
        const std::optional<QString> target = targetOfType(rels, type);
        return target ? std::optional<QString>(resolve(workbookPart, *target)) : std::nullopt;
    };
    Strings strings;
    if (const std::optional<QString> shared = partOfType(QLatin1StringView("/sharedStrings")))
        strings.shared = sharedStrings(zip, *shared);
    strings.formats = numberFormats(zip, partOfType(QLatin1StringView("/styles")));

    Workbook workbook;
    XmlPart xml(zip.open(workbookPart));
    struct SheetPart
    {
        QString name;
        QString part;
        bool hidden;
    };
    QList<SheetPart> sheets;
    while (xml.next()) {
        if (xml.isStart() && xml.is(QLatin1StringView("workbookPr")))
            strings.date1904 = isTrue(xml.attribute(QLatin1StringView("date1904")));
        if (!xml.isStart() || !xml.is(QLatin1StringView("sheet")))
            continue;
        const auto rel = rels.constFind(xml.attribute(QLatin1StringView("id")).toString());
        if (rel == rels.cend() || !rel->type.endsWith(QLatin1StringView("/worksheet")))
            continue; // a chart sheet holds no cells
        // "hidden", or "veryHidden" (only a macro can show it again).
        const QStringView state = xml.attribute(QLatin1StringView("state"));
        const bool hidden = state == QLatin1StringView("hidden") || state == QLatin1StringView("veryHidden");
        sheets.append(
            {xml.attribute(QLatin1StringView("name")).toString(), resolve(workbookPart, rel->target), hidden});
    }
    for (const SheetPart &sheet : sheets) {
        workbook.append(readSheet(zip, sheet.name, sheet.part, strings));
        workbook.last().hidden = sheet.hidden;
    }
    return workbook;
}

} // namespace roster
