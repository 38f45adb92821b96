#include "roster/xml_text.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/sheet.h"
#include "roster/zip_archive.h"

#include <QBuffer>

namespace roster {

XmlPart::XmlPart(std::unique_ptr<ZipMember> member)
    : m_source(std::move(member))
    , m_member(static_cast<ZipMember *>(m_source.get()))
    , m_reader(m_source.get())
{
}

XmlPart::XmlPart(QByteArrayView xml)
    : m_source(std::make_unique<QBuffer>())
    , m_reader(m_source.get())
{
    auto *buffer = static_cast<QBuffer *>(m_source.get());
    buffer->setData(QByteArray::fromRawData(xml.data(), xml.size()));
    buffer->open(QIODevice::ReadOnly);
}

XmlPart::~XmlPart() = default;

void XmlPart::check() const
{
    if (!m_reader.hasError())
        return;
    if (m_member && !m_member->failure().isEmpty())
        throw AppError(m_member->failure());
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
    // Looked through as const: a loop over the list itself would copy it
    // for each cell.
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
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
