#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text of an initialisation file ("[section]" lines, then "key=value"
// lines) read and changed the way the settings file has always been: section
// and key names match regardless of letter case, blanks around a value and
// one pair of enclosing quotes are dropped on reading, a value is at most
// 2047 bytes, and setting a value replaces it in place and keeps every other
// line, line end included, as it was. A value set reads back as it was set
// (but for line ends, written as blanks): one that has blanks at either end
// or enclosing quotes is written in a further pair of quotes, and values are
// written in the system's 8-bit encoding (UTF-8 on Linux, the ANSI code page
// on Windows) where that reads back exactly, otherwise in UTF-8. They are
// read as UTF-8 or else the legacy Chinese code page, each value on its own;
// a value set to what it reads as keeps its bytes. A UTF-8 byte-order mark at the
// start is read past and kept.
class ProfileText
{
public:
    static constexpr qsizetype kMaxValueBytes = 2047;

    explicit ProfileText(const QByteArray &bytes = {});

    // The value, or nothing when the section or key is missing.
    std::optional<QString> read(QByteArrayView section, QByteArrayView key) const;
    // Creates the section and the key as needed.
    void set(QByteArrayView section, QByteArrayView key, const QString &value);

    QByteArray bytes() const;

private:
    struct Line
    {
        QByteArray text; // without its line end
        QByteArray end; // "\r\n", "\n" or empty for an unterminated last line
    };

    qsizetype findSection(QByteArrayView section) const;
    qsizetype sectionEnd(qsizetype sectionLine) const;
    qsizetype findKey(qsizetype sectionLine, QByteArrayView key) const;
    qsizetype findKey(QByteArrayView section, QByteArrayView key) const;
    QString valueOf(qsizetype keyLine) const;
    QByteArray newLineEnd() const;

    static constexpr const char *kUtf8Mark = "\xEF\xBB\xBF";
    QByteArray m_mark; // the UTF-8 byte-order mark the file began with, if any
    QList<Line> m_lines;
};
