#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

typedef struct zip zip_t;

namespace roster {

// A zip archive in memory (a spreadsheet's container), read through libzip.
// Every member read counts against one budget of uncompressed bytes, so that
// a small archive that unpacks to gigabytes is refused, not unpacked.
// Errors are AppErrors with the reason only; the caller names the file.
class ZipArchive
{
public:
    static constexpr qint64 kMaxUnpackedBytes = 64 * 1024 * 1024;

    // The bytes stay the caller's and must outlive the archive. Throws when
    // they are no readable zip archive.
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &member) const;
    // The member's bytes. Throws when it is missing, encrypted, damaged, or
    // would exceed the budget.
    QByteArray read(const QString &member);

private:
    zip_t *m_zip = nullptr;
    qint64 m_budget = kMaxUnpackedBytes;
};

} // namespace roster
