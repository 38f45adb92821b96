/*
 * Opens a zip archive held in memory and hands out its members as sequential devices that unpack
 * while being read. All members of an archive draw on its one m_budget, which readData lowers by
 * the bytes it delivers and never refills, so reading a member twice counts twice. Failures while
 * opening throw, while those during reading are kept in the member and reported as -1, the way
 * QIODevice expects.
 */
#include "roster/zip_archive.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/zip_library.h"

#include <zip.h>

namespace roster {

namespace {

// The index of the member, or a negative number when there is none.
zip_int64_t locate(zip_t *zip, const QString &member)
{
    // Excel and the programs that write its files do not agree on the case
    // of part names ("xl/SharedStrings.xml"); Excel reads them either way.
    return zipLibrary().nameLocate(zip, member.toUtf8().constData(), ZIP_FL_NOCASE);
}

} // namespace

ZipMember::ZipMember(ZipArchive &archive, zip_file_t *file)
    : m_archive(archive)
    , m_file(file)
{
    QIODevice::open(QIODevice::ReadOnly);
}

ZipMember::~ZipMember()
{
    zipLibrary().fclose(m_file);
}

qint64 ZipMember::readData(char *data, qint64 maxSize)
{
    // A failure is final: later reads repeat -1 and keep the first reason.
    if (!m_failure.isEmpty())
        return -1;
    const zip_int64_t read = zipLibrary().fread(m_file, data, zip_uint64_t(maxSize));
    if (read < 0) {
        m_failure = damagedReason();
        return -1;
    }
    // With 1000 bytes left, a read of 1000 passes and leaves 0, and the read of 0 at the end of
    // the member still passes. One of 1001 fails, and its bytes are not delivered.
    if (read > m_archive.m_budget) {
        m_failure = unpackedTooLargeReason(ZipArchive::kMaxUnpackedBytes);
        return -1;
    }
    m_archive.m_budget -= read;
    return read;
}

ZipArchive::ZipArchive(QByteArrayView bytes)
{
    const ZipLibrary &zip = zipLibrary();
    zip_error_t error;
    zip.errorInit(&error);
    // The 0 tells libzip not to free the bytes, which belong to the caller.
    zip_source_t *source = zip.sourceBufferCreate(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        m_zip = zip.openFromSource(source, ZIP_RDONLY, &error);
    zip.errorFini(&error);
    if (!m_zip) {
        // libzip takes over the source only when the opening succeeds; after a failure it must be
        // freed here. The destructor does not run when the constructor throws.
        if (source)
            zip.sourceFree(source);
        throw AppError(damagedReason());
    }
}

ZipArchive::~ZipArchive()
{
    // Closes the archive without writing anything back.
    zipLibrary().discard(m_zip);
}

bool ZipArchive::contains(const QString &member) const
{
    return locate(m_zip, member) >= 0;
}

std::unique_ptr<ZipMember> ZipArchive::open(const QString &member)
{
    const ZipLibrary &zip = zipLibrary();
    const zip_int64_t index = locate(m_zip, member);
    zip_stat_t stat;
    zip.statInit(&stat);
    if (index < 0 || zip.statIndex(m_zip, zip_uint64_t(index), 0, &stat) != 0)
        throw AppError(damagedReason());
    // A stat field means something only when its bit in valid is set.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw AppError(encryptedReason());
    // The size in the directory is a claim: the reading stops at the
    // budget whatever it says.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(m_budget))
        throw AppError(unpackedTooLargeReason(kMaxUnpackedBytes));
    zip_file_t *file = zip.fopenIndex(m_zip, zip_uint64_t(index), 0);
    if (!file)
        throw AppError(damagedReason());
    // The constructor is private, so make_unique cannot call it. The member refers to this
    // archive's budget, so the archive must outlive its reading.
    return std::unique_ptr<ZipMember>(new ZipMember(*this, file));
}

} // namespace roster
