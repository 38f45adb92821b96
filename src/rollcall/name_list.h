#pragma once

#include "core/system_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace rollcall {

// The entries of the name-list file, in file order. They are kept in one
// decoded text with the place of each entry, so that a list of a million
// names is read in one pass and costs two allocations, not one per name.
class NameList
{
public:
    NameList() = default;
    NameList(const QStringList &names);
    NameList(std::initializer_list<QString> names)
        : NameList(QStringList(names))
    {
    }

    // One entry per line of decodeNameList(bytes), taken exactly as stored.
    // A line ends at CR LF, a lone LF or a lone CR; a line end at the very
    // end adds no entry.
    static NameList fromBytes(QByteArrayView bytes);
    // The same for a text already decoded (a file this program wrote, whose
    // first name may begin with a byte-order mark as any other may).
    static NameList fromText(QString text);

    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    QStringView view(qsizetype i) const
    {
        return QStringView(m_text).sliced(m_entries[std::size_t(i)].start, m_entries[std::size_t(i)].length);
    }
    QString operator[](qsizetype i) const { return view(i).toString(); }
    void clear();

    QStringList toStringList() const;
    friend bool operator==(const NameList &list, const QStringList &names) { return list.toStringList() == names; }

private:
    struct Entry
    {
        qsizetype start;
        qsizetype length;
    };

    QString m_text;
    std::vector<Entry> m_entries;
};

// The text of a name-list file's bytes as the list reads it: UTF-16 after
// its byte-order mark (little or big endian); otherwise, past a UTF-8 mark
// and up to the first NUL byte, UTF-8, or else the legacy Chinese encoding
// of lists written on Windows. Doubtful when the bytes were not whole text
// in any of these (a NUL, a broken sequence): writing such a reading back
// would replace the list with something the user never wrote.
DecodedText decodeNameListChecked(QByteArrayView bytes);
QString decodeNameList(QByteArrayView bytes);

// The bytes the editor saves: the system's ANSI code page on Windows when it
// holds every character of the text (as other programs there expect), UTF-8
// otherwise, so that no name is lost.
QByteArray encodeNameList(const QString &text);

// The bytes of the name-list file at path. Throws AppError "Cannot open
// file ..." with the system's reason when the file cannot be read.
QByteArray readNameListBytes(const QString &path);

// Reads the name-list file at path; fails as readNameListBytes does.
NameList readNameListFile(const QString &path);

} // namespace rollcall
