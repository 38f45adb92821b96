#include "roster/xml_text.h"

#include "core/app_error.h"
#include "roster/reading_scope.h"
#include "roster/refusals.h"
#include "roster/sheet.h"

#include <QCoreApplication>

namespace roster {

namespace {

// The XML reader turns all the bytes it is given into text at once: handed
// a part in pieces, it holds a piece's text, not the whole part's twice over.
constexpr qsizetype kPieceBytes = 256 * 1024;

} // namespace

XmlPart::XmlPart(const QByteArray &xml)
    : m_xml(xml)
{
}

void XmlPart::check() const
{
    if (m_reader.hasError())
        throw AppError(damagedReason());
}

QXmlStreamReader::TokenType XmlPart::readNext()
{
    if (const ReadingScope *reading = ReadingScope::current())
        reading->checkCancelled();
    QXmlStreamReader::TokenType token = m_reader.readNext();
    while (token == QXmlStreamReader::Invalid && m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError &&
           m_fed < m_xml.size()) {
        m_reader.addData(m_xml.sliced(m_fed, std::min(kPieceBytes, m_xml.size() - m_fed)));
        m_fed += kPieceBytes;
        token = m_reader.readNext();
    }
    if (token == QXmlStreamReader::StartElement && ++m_depth > kMaxXmlDepth)
        throw AppError(
            QCoreApplication::translate("RosterRefusals", "文件内部的层次嵌套超过 %1 层，不像是电子表格程序保存的表格")
                .arg(kMaxXmlDepth));
    if (token == QXmlStreamReader::EndElement)
        --m_depth;
    return token;
}

bool XmlPart::next()
{
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            check();
            return false;
        default:
            break;
        }
    }
}

QStringView XmlPart::attribute(QLatin1StringView name) const
{
    for (const QXmlStreamAttribute &attribute : m_reader.attributes())
        if (attribute.name() == name)
            return attribute.value();
    return {};
}

QString XmlPart::text()
{
    QString text;
    for (const int end = m_depth - 1; m_depth > end;) {
        switch (readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            appendCapped(text, m_reader.text());
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            throw AppError(damagedReason());
        default:
            break;
        }
    }
    return text;
}

void XmlPart::skip()
{
    for (const int end = m_depth - 1; m_depth > end;) {
        const QXmlStreamReader::TokenType token = readNext();
        if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid)
            throw AppError(damagedReason());
    }
}

void appendCapped(QString &cell, QStringView text)
{
    cell.append(text.left(std::max<qsizetype>(0, kMaxCellLength - cell.size())));
}

} // namespace roster
