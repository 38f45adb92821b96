#include "roster/ods_reader.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/xml_text.h"
#include "roster/zip_archive.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace roster {

namespace {

const QString kManifest = QStringLiteral("META-INF/manifest.xml");

bool encrypted(ZipArchive &zip)
{
    if (!zip.contains(kManifest))
        return false;
    XmlPart xml(zip.open(kManifest));
    while (xml.next())
        if (xml.isStart() && xml.is(QLatin1StringView("encryption-data")))
            return true;
    return false;
}

qsizetype repeat(const XmlPart &xml, QLatin1StringView attribute)
{
    bool ok = false;
    const qlonglong count = xml.attribute(attribute).toLongLong(&ok);
    return ok && count > 1 ? qsizetype(std::min<qlonglong>(count, kMaxRows + 1)) : 1;
}

// The text inside a paragraph: its characters, spaces and tabs, and those
// of the spans and links in it.
void appendParagraph(XmlPart &xml, QString &cell)
{
    QXmlStreamReader &reader = xml.reader();
    for (int depth = 1; depth > 0;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            appendCapped(cell, reader.text());
            break;
        case QXmlStreamReader::StartElement:
            if (xml.is(QLatin1StringView("s"))) {
                const qsizetype room = std::max<qsizetype>(0, kMaxCellLength - cell.size());
                cell.append(QString(std::min(repeat(xml, QLatin1StringView("c")), room), u' '));
                xml.skip();
            } else if (xml.is(QLatin1StringView("tab"))) {
                appendCapped(cell, u"\t");
                xml.skip();
            } else if (xml.is(QLatin1StringView("line-break"))) {
                appendCapped(cell, u"\n");
                xml.skip();
            } else if (xml.is(QLatin1StringView("note")) || xml.is(QLatin1StringView("annotation"))) {
                xml.skip();
            } else {
                ++depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            throw AppError(damagedReason());
        default:
            break;
        }
    }
}

// A cell's paragraphs, line by line; its comment and anything else in it
// left out.
QString cellText(XmlPart &xml)
{
    QString cell;
    bool first = true;
    for (int depth = 1; depth > 0 && xml.next();) {
        if (xml.isEnd()) {
            --depth;
        } else if (xml.is(QLatin1StringView("p"))) {
            if (!first)
                appendCapped(cell, u"\n");
            first = false;
            appendParagraph(xml, cell);
        } else {
            xml.skip();
        }
    }
    return cell;
}

// LibreOffice marks a formula's error (calcext:value-type) beside the type
// of the value it stores (office:value-type).
bool isError(XmlPart &xml)
{
    const QXmlStreamAttributes attributes = xml.reader().attributes();
    return std::any_of(attributes.cbegin(), attributes.cend(), [](const QXmlStreamAttribute &attribute) {
        return attribute.name() == QLatin1StringView("value-type") && attribute.value() == QLatin1StringView("error");
    });
}

// The sheets of a document's spreadsheet body, the tables its automatic
// styles hide marked.
Workbook readSpreadsheet(XmlPart &xml)
{
    Workbook workbook;
    std::optional<SheetBuilder> sheet;
    QSet<QString> hiddenStyles; // of tables not displayed
    QString style; // the table style being read
    bool hidden = false;
    qsizetype rowRepeat = 1;
    while (xml.next()) {
        if (xml.isStart() && xml.is(QLatin1StringView("style")) &&
            xml.attribute(QLatin1StringView("family")) == QLatin1StringView("table")) {
            style = xml.attribute(QLatin1StringView("name")).toString();
        } else if (xml.isStart() && xml.is(QLatin1StringView("table-properties")) &&
                   xml.attribute(QLatin1StringView("display")) == QLatin1StringView("false")) {
            hiddenStyles.insert(style);
        } else if (xml.isStart() && xml.is(QLatin1StringView("table"))) {
            sheet.emplace(xml.attribute(QLatin1StringView("name")).toString());
            hidden = hiddenStyles.contains(xml.attribute(QLatin1StringView("style-name")).toString());
        } else if (xml.isEnd() && xml.is(QLatin1StringView("table")) && sheet) {
            workbook.append(sheet->take());
            workbook.last().hidden = hidden;
            sheet.reset();
        } else if (!sheet) {
            continue;
        } else if (xml.isStart() && xml.is(QLatin1StringView("table-row"))) {
            rowRepeat = repeat(xml, QLatin1StringView("number-rows-repeated"));
            // "collapse" or "filter": hidden by hand or by a filter.
            const QStringView visibility = xml.attribute(QLatin1StringView("visibility"));
            if (!visibility.isEmpty() && visibility != QLatin1StringView("visible"))
                sheet->hideRow();
        } else if (xml.isEnd() && xml.is(QLatin1StringView("table-row"))) {
            sheet->endRow(rowRepeat);
        } else if (xml.isStart() &&
                   (xml.is(QLatin1StringView("table-cell")) || xml.is(QLatin1StringView("covered-table-cell")))) {
            const qsizetype cells = repeat(xml, QLatin1StringView("number-columns-repeated"));
            const bool error = isError(xml);
            const QString text = cellText(xml);
            if (error)
                sheet->addError(cells);
            else
                sheet->addCell(text, cells);
        }
    }
    return workbook;
}

} // namespace

Workbook readOds(ZipArchive &zip)
{
    if (encrypted(zip))
        throw AppError(encryptedReason());
    XmlPart xml(zip.open(QStringLiteral("content.xml")));
    return readSpreadsheet(xml);
}

Workbook readFlatOds(QByteArrayView bytes)
{
    XmlPart xml(bytes);
    return readSpreadsheet(xml);
}

} // namespace roster
