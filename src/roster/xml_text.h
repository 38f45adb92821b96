#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace roster {

// A spreadsheet's XML part being read; a part that is not well-formed XML
// throws AppError (the file is damaged).
class XmlPart
{
public:
    explicit XmlPart(const QByteArray &xml);

    // The next start or end element (text is read by the callers); false at
    // the end of the part.
    bool next();
    bool isStart() const { return m_reader.isStartElement(); }
    bool isEnd() const { return m_reader.isEndElement(); }
    bool is(QLatin1StringView name) const { return m_reader.name() == name; }
    // An attribute by its local name, whatever its prefix.
    QStringView attribute(QLatin1StringView name) const;
    // The text of the current element and everything in it.
    QString text();
    // Leaves out the current element and everything in it.
    void skip();
    QXmlStreamReader &reader() { return m_reader; }

private:
    void check() const;

    QXmlStreamReader m_reader;
};

// Appends text to a cell's text, which stops growing at kMaxCellLength.
void appendCapped(QString &cell, QStringView text);

} // namespace roster
