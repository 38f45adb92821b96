#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

namespace roster {

class ZipMember;

// How deep elements nest in a part read: a sheet nests them less than ten
// deep, a cell's rich text a few more. Deeper is refused at once, before the
// XML reader's stack of open elements grows with the file.
inline constexpr int kMaxXmlDepth = 256;

// A spreadsheet's XML part being read, a piece at a time; a part that is not
// well-formed XML throws AppError (the file is damaged), as does one nested
// deeper than kMaxXmlDepth, and one whose unpacking fails throws the reason
// it did. Each step heeds the cancellation of the reading under way
// (ReadingScope).
class XmlPart
{
public:
    explicit XmlPart(std::unique_ptr<ZipMember> member);
    // A file of XML in memory (a flat OpenDocument file); the bytes stay the
    // caller's and must outlive the part.
    explicit XmlPart(QByteArrayView xml);
    ~XmlPart();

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
    // The text of the current element and everything in it.
    QString text();
    // Leaves out the current element and everything in it.
    void skip();
    QXmlStreamReader &reader() { return m_reader; }

private:
    void check() const;

    std::unique_ptr<QIODevice> m_source;
    ZipMember *m_member = nullptr; // the source when it is one
    QXmlStreamReader m_reader;
    int m_depth = 0; // of the elements open
};

// Appends text to a cell's text, which stops growing at kMaxCellLength.
void appendCapped(QString &cell, QStringView text);

} // namespace roster
