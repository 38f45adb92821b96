#pragma once

#include <zip.h>

namespace roster {

// The libzip functions the reader calls. Where libzip is a shared library
// (Linux) it is loaded at the first workbook read: it and what it brings
// along (OpenSSL's libcrypto, bzip2) cost start-up a tenth of its time, and
// most runs import nothing. The Windows program links it in.
struct ZipLibrary
{
    decltype(&zip_error_init) errorInit = nullptr;
    decltype(&zip_error_fini) errorFini = nullptr;
    decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_open_from_source) openFromSource = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_name_locate) nameLocate = nullptr;
    decltype(&zip_stat_init) statInit = nullptr;
    decltype(&zip_stat_index) statIndex = nullptr;
    decltype(&zip_fopen_index) fopenIndex = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
};

// Loads the library once. Throws AppError with the reason when it or one of
// its functions is missing.
const ZipLibrary &zipLibrary();

} // namespace roster
