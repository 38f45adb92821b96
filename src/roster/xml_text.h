#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace roster {

// How deep elements nest in a part read: a sheet nests them less than ten
// deep, a cell's rich text a few more. Deeper is refused at once, before the
// XML reader's stack of open elements grows with the file.
inline constexpr int kMaxXmlDepth = 256;

// A spreadsheet's XML part being read; a part that is not well-formed XML
// throws AppError (the file is damaged), as does one nested deeper than
// kMaxXmlDepth. Each step heeds the cancellation of the reading under way
// (ReadingScope).
class XmlPart
{
public:
    explicit XmlPart(const QByteArray &xml);

    // The next token, text included.
    QXmlStreamReader::TokenType readNext();
    // The next start or end element (text is read by the callers); false at
    // the end of the part.
    bool next();
    bool isStart() const { return m_reader.isStartElement(); }
    bool isEnd() const { return m_reader.isEndElement(); }
    bool is(QLatin1StringView name) const { return m_reader.name() == name; }
    // An attribute by its local name, whatever its prefix.
    QStringView attribute(QLatin1StringView name) const;
    // The text of the current element and everything in it, up to
    // kMaxCellLength.
    QString text();
    // Leaves out the current element and everything in it.
    void skip();
    QXmlStreamReader &reader() { return m_reader; }

private:
    void check() const;

    QXmlStreamReader m_reader;
    QByteArray m_xml;
    qsizetype m_fed = 0; // the bytes handed to the reader so far
    int m_depth = 0;
};

// Appends text to a cell's text, which stops growing at kMaxCellLength.
void appendCapped(QString &cell, QStringView text);

} // namespace roster
