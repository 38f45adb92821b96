/*
 * Supplies the table of libzip functions, either from the linked library or by looking them up in
 * a shared library at run time, as ROLVEX_ZIP_LINKED decides at build time. Both forms of load
 * return the same optional table, and zipLibrary keeps the first result for the life of the
 * process.
 */
#include "roster/zip_library.h"

#include "core/app_error.h"

#include <QCoreApplication>

#include <optional>

#ifndef ROLVEX_ZIP_LINKED
#include <QLibrary>
#endif

namespace roster {

namespace {

#ifdef ROLVEX_ZIP_LINKED
std::optional<ZipLibrary> load()
{
    // The order must be that of the fields in ZipLibrary. Functions of the same signature, such as
    // zip_error_init and zip_error_fini, would compile even when swapped.
    return ZipLibrary{zip_error_init,
                      zip_error_fini,
                      zip_source_buffer_create,
                      zip_source_free,
                      zip_open_from_source,
                      zip_discard,
                      zip_name_locate,
                      zip_stat_init,
                      zip_stat_index,
                      zip_fopen_index,
                      zip_fread,
                      zip_fclose};
}
#else
// The type comes from the field passed in, so the looked-up address is cast to the signature that
// zip.h declares.
template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<ZipLibrary> load()
{
    // The 4 is the library's major version, libzip.so.4 on Linux. The functions stay valid after
    // this local object is gone, since QLibrary's destructor does not unload.
    QLibrary library(QStringLiteral("zip"), 4);
    ZipLibrary zip;
    const bool complete =
        resolve(library, "zip_error_init", zip.errorInit) && resolve(library, "zip_error_fini", zip.errorFini) &&
        resolve(library, "zip_source_buffer_create", zip.sourceBufferCreate) &&
        resolve(library, "zip_source_free", zip.sourceFree) &&
        resolve(library, "zip_open_from_source", zip.openFromSource) && resolve(library, "zip_discard", zip.discard) &&
        resolve(library, "zip_name_locate", zip.nameLocate) && resolve(library, "zip_stat_init", zip.statInit) &&
        resolve(library, "zip_stat_index", zip.statIndex) && resolve(library, "zip_fopen_index", zip.fopenIndex) &&
        resolve(library, "zip_fread", zip.fread) && resolve(library, "zip_fclose", zip.fclose);
    // Never half used: a library without one of them counts as missing.
    return complete ? std::optional<ZipLibrary>(zip) : std::nullopt;
}
#endif

} // namespace

const ZipLibrary &zipLibrary()
{
    // Initialised once, even with several threads calling. A failed load is kept too: each later
    // call throws again without another try, so a library installed meanwhile is found only after
    // a restart.
    static const std::optional<ZipLibrary> library = load();
    if (!library)
        throw AppError(QCoreApplication::translate(
            "RosterRefusals", "读取 Excel 和 LibreOffice 文件所需的 libzip 没有安装（Debian 软件包 libzip4）"));
    return *library;
}

} // namespace roster
