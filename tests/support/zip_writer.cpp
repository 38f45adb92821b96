/*
 * Builds a zip archive in a libzip memory buffer, adds the members in order and copies the
 * finished bytes out. libzip writes the archive in zip_close, so the buffer can be read only after
 * that. Failures throw.
 */
#include "support/zip_writer.h"

#include <zip.h>

#include <stdexcept>

QByteArray zipArchive(const QList<std::pair<QString, QByteArray>> &members, const char *password)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip)
        throw std::runtime_error("libzip cannot make an archive in memory");
    // zip_close and zip_discard each give up the archive's hold on the buffer. This extra hold
    // keeps it alive for reading, and is why zip_source_free(buffer) follows on both paths.
    zip_source_keep(buffer); // read back after zip_close
    for (const auto &[name, bytes] : members) {
        zip_source_t *member = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = member ? zip_file_add(zip, name.toUtf8().constData(), member, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            zip_source_free(member); // the archive owns it once added
        if (index < 0 ||
            (password && zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, password) < 0)) {
            zip_discard(zip);
            zip_source_free(buffer);
            throw std::runtime_error("libzip refuses a member");
        }
    }
    QByteArray archive;
    zip_stat_t stat;
    if (zip_close(zip) == 0 && zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        archive.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(buffer, archive.data(), stat.size);
        zip_source_close(buffer);
        // A failed read leaves the array empty, which the check below turns into an exception, as
        // it does a failed zip_close.
        archive.resize(read < 0 ? 0 : qsizetype(read));
    }
    zip_source_free(buffer);
    if (archive.isEmpty())
        throw std::runtime_error("libzip wrote no archive");
    return archive;
}
