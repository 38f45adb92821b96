#include "roster/xml_text.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/sheet.h"

namespace roster {

XmlPart::XmlPart(const QByteArray &xml)
    : m_reader(xml)
{
}

void XmlPart::check() const
{
    if (m_reader.hasError())
        throw AppError(damagedReason());
}

bool XmlPart::next()
{
    for (;;) {
        switch (m_reader.readNext()) {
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
    QString text = m_reader.readElementText(QXmlStreamReader::IncludeChildElements);
    check();
    return text;
}

void XmlPart::skip()
{
    m_reader.skipCurrentElement();
    check();
}

void appendCapped(QString &cell, QStringView text)
{
    cell.append(text.left(std::max<qsizetype>(0, kMaxCellLength - cell.size())));
}

} // namespace roster
