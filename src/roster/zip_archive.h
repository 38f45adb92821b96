#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <memory>

typedef struct zip zip_t;
typedef struct zip_file zip_file_t;

namespace roster {

class ZipArchive;

// One member of an archive, unpacked as it is read (so that a sheet's XML of
// a hundred megabytes is never held whole), within the archive's budget.
// When the reading stops early, failure() says why: the member is damaged,
// or the archive unpacks to more than the budget.
class ZipMember : public QIODevice
{
public:
    ~ZipMember() override;
    bool isSequential() const override { return true; }
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    friend class ZipArchive;
    ZipMember(ZipArchive &archive, zip_file_t *file);

    ZipArchive &m_archive;
    zip_file_t *m_file;
    QString m_failure;
};

// A zip archive in memory (a spreadsheet's container), read through libzip.
// Members are found whatever the letter case of their names. Every member
// read counts against one budget of uncompressed bytes, so that a small
// archive that unpacks to gigabytes is refused, not unpacked; the budget
// leaves room for the largest sheet read (kMaxRows rows of a few columns as
// LibreOffice saves them, up to some 160 MB of XML). Errors are AppErrors
// with the reason only; the caller names the file.
class ZipArchive
{
public:
    static constexpr qint64 kMaxUnpackedBytes = 256 * 1024 * 1024;

    // The bytes stay the caller's and must outlive the archive. Throws when
    // they are no readable zip archive.
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &member) const;
    // The member, open for reading. Throws when it is missing, encrypted,
    // damaged, or claims more than the budget left.
    std::unique_ptr<ZipMember> open(const QString &member);

private:
    friend class ZipMember;

    zip_t *m_zip = nullptr;
    qint64 m_budget = kMaxUnpackedBytes;
};

} // namespace roster
