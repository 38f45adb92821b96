#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An initialisation file ("[section]" lines, then "key=value" lines) read
// and written the way the settings file has always been: section and key
// names match regardless of letter case, blanks around a value and one pair
// of enclosing quotes are dropped on reading, a value is at most 2047 bytes,
// and writing replaces a value in place and keeps every other line as it was.
//
// The file is read once when the object is made. Each write goes to the disk
// at once and atomically (a new file renamed over the old one), so a crash
// or a full disk never leaves a half-written file.
class ProfileFile
{
public:
    static constexpr qsizetype kMaxValueBytes = 2047;

    explicit ProfileFile(QString path);

    // The value, or nothing when the section or key is missing.
    std::optional<QString> read(QByteArrayView section, QByteArrayView key) const;

    // Throws AppError "Unable to write to <path>" when the system refuses.
    void write(QByteArrayView section, QByteArrayView key, const QString &value);

    const QString &path() const { return m_path; }

private:
    struct Line
    {
        QByteArray text; // without its line end
        QByteArray end;  // "\r\n", "\n" or empty for an unterminated last line
    };

    qsizetype findSection(QByteArrayView section) const;
    qsizetype sectionEnd(qsizetype sectionLine) const;
    qsizetype findKey(qsizetype sectionLine, QByteArrayView key) const;
    QByteArray newLineEnd() const;
    void save() const;

    QString m_path;
    QList<Line> m_lines;
};
