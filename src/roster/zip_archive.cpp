#include "roster/zip_archive.h"

#include "core/app_error.h"
#include "roster/refusals.h"
#include "roster/zip_library.h"

#include <zip.h>

#include <memory>

namespace roster {

namespace {

struct FileCloser
{
    void operator()(zip_file_t *file) const { zipLibrary().fclose(file); }
};

zip_int64_t locate(zip_t *zip, const QString &member)
{
    return zipLibrary().nameLocate(zip, member.toUtf8().constData(), 0);
}

} // namespace

ZipArchive::ZipArchive(QByteArrayView bytes)
{
    const ZipLibrary &zip = zipLibrary();
    zip_error_t error;
    zip.errorInit(&error);
    zip_source_t *source = zip.sourceBufferCreate(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        m_zip = zip.openFromSource(source, ZIP_RDONLY, &error);
    zip.errorFini(&error);
    if (!m_zip) {
        if (source)
            zip.sourceFree(source);
        throw AppError(damagedReason());
    }
}

ZipArchive::~ZipArchive()
{
    zipLibrary().discard(m_zip);
}

bool ZipArchive::contains(const QString &member) const
{
    return locate(m_zip, member) >= 0;
}

QByteArray ZipArchive::read(const QString &member)
{
    const ZipLibrary &zip = zipLibrary();
    const zip_int64_t index = locate(m_zip, member);
    zip_stat_t stat;
    zip.statInit(&stat);
    if (index < 0 || zip.statIndex(m_zip, zip_uint64_t(index), 0, &stat) != 0)
        throw AppError(damagedReason());
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw AppError(encryptedReason());
    // The size in the directory is a claim: the reading stops at the
    // budget whatever it says.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(m_budget))
        throw AppError(tooLargeReason(ZipArchive::kMaxUnpackedBytes));
    const std::unique_ptr<zip_file_t, FileCloser> file(zip.fopenIndex(m_zip, zip_uint64_t(index), 0));
    if (!file)
        throw AppError(damagedReason());
    QByteArray bytes;
    if (stat.valid & ZIP_STAT_SIZE)
        bytes.reserve(qsizetype(stat.size));
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip.fread(file.get(), chunk, sizeof chunk);
        if (read < 0)
            throw AppError(damagedReason());
        if (read == 0)
            break;
        if (read > m_budget)
            throw AppError(tooLargeReason(ZipArchive::kMaxUnpackedBytes));
        m_budget -= read;
        bytes.append(chunk, qsizetype(read));
    }
    return bytes;
}

} // namespace roster
