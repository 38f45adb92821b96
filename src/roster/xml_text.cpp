/*
 * Reads XML token by token from a device, either an unpacking archive member or bytes in memory,
 * while counting the open elements. Every read passes through XmlPart::readNext, where
 * cancellation and the nesting limit are checked, so next, text and skip share both. Text and skip
 * work from that depth count and must start on a start element. A parse error becomes an AppError
 * in check, which prefers the archive's own reason.
 */
#include "roster/xml_text.h"

#include "core/app_error.h"
#include "roster/reading_scope.h"
#include "roster/refusals.h"
#include "roster/sheet.h"
#include "roster/zip_archive.h"

#include <QBuffer>
#include <QCoreApplication>

namespace roster {

// The initialisers rely on the order of the fields: member is empty once moved, so the other two
// take the pointer from m_source.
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
    // No bytes are copied here. The data must be set before the buffer opens, as QBuffer ignores
    // setData while open.
    buffer->setData(QByteArray::fromRawData(xml.data(), xml.size()));
    buffer->open(QIODevice::ReadOnly);
}

XmlPart::~XmlPart() = default;

void XmlPart::check() const
{
    if (!m_reader.hasError())
        return;
    // A failed unpacking reaches the XML reader only as input that ends too soon, so the member's
    // reason is asked for first.
    if (m_member && !m_member->failure().isEmpty())
        throw AppError(m_member->failure());
    throw AppError(damagedReason());
}

QXmlStreamReader::TokenType XmlPart::readNext()
{
    if (const ReadingScope *reading = ReadingScope::current())
        reading->checkCancelled();
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    // Counted before the comparison: the 256th open element passes, the 257th throws.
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
    // Looked through as const: a loop over the list itself would copy it
    // for each cell.
    const QXmlStreamAttributes attributes = m_reader.attributes();
    // The first match wins when two prefixes share a local name. The view refers to the reader's
    // current token, so copy it before reading on. A missing attribute gives a null view.
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.name() == name)
            return attribute.value();
    return {};
}

QString XmlPart::text()
{
    QString text;
    // With the element itself at depth 3, end is 2: a nested start and end go to 4 and back to 3,
    // and only the element's own end reaches 2.
    for (const int end = m_depth - 1; m_depth > end;) {
        switch (readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            appendCapped(text, m_reader.text());
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            check();
            // Reached when the document ends without a reader error but the element was never
            // closed.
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
        if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid) {
            check();
            throw AppError(damagedReason());
        }
    }
}

void appendCapped(QString &cell, QStringView text)
{
    // With room for 10 characters, a text of 25 adds its first 10. The floor of zero is needed
    // because left() returns the whole view for a negative count.
    cell.append(text.left(std::max<qsizetype>(0, kMaxCellLength - cell.size())));
}

} // namespace roster
