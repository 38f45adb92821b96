# The Windows release: rolvex.exe with a short README, its licences and the
# notices of the libraries linked into it, in one ZIP archive; and beside it
# the corresponding source (cpack --config CPackSourceConfig.cmake): this
# source tree and the Qt, libzip and zlib sources the program was built from.
# set.ini and data.bak are made beside the program on first use.
install(TARGETS rolvex RUNTIME DESTINATION .)
install(FILES data/windows/README.txt DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES THIRD-PARTY.md DESTINATION . RENAME THIRD-PARTY.txt)
install(FILES data/windows/LGPL-3.txt DESTINATION licenses)

# The copyright files of the Debian packages that the statically linked parts
# were built from: Qt's source, Qt's Chinese texts, dtl's headers, GCC's
# runtime and the MinGW-w64 runtime.
set(ROLVEX_NOTICE_SOURCES
    Qt=/usr/share/doc/libqt6core6/copyright
    Qt-translations=/usr/share/doc/qt6-translations-l10n/copyright
    dtl=/usr/share/doc/libdtl-dev/copyright
    GCC-runtime=/usr/share/doc/gcc-mingw-w64-base/copyright
    MinGW-w64=/usr/share/doc/mingw-w64-common/copyright)
foreach(notice IN LISTS ROLVEX_NOTICE_SOURCES)
    string(REPLACE "=" ";" notice ${notice})
    list(GET notice 0 name)
    list(GET notice 1 file)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: the ZIP archive needs it as licenses/${name}.txt")
    endif()
    install(FILES ${file} DESTINATION licenses RENAME ${name}.txt)
endforeach()

# libzip's and zlib's licences and sources, kept with their install by
# scripts/windows/build-libzip.sh.
foreach(name libzip zlib)
    set(file ${ROLVEX_LIBZIP_MINGW_PREFIX}/share/licenses/${name}.txt)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: the ZIP archive needs it (scripts/windows/build-libzip.sh puts it there)")
    endif()
    install(FILES ${file} DESTINATION licenses)
endforeach()

# Qt's source, kept with the Qt install by scripts/windows/build-qt.sh.
file(GLOB ROLVEX_QT_SOURCE ${QT6_INSTALL_PREFIX}/src/qt6-base_*.orig.tar.xz)
if(NOT ROLVEX_QT_SOURCE)
    message(FATAL_ERROR "No Qt source in ${QT6_INSTALL_PREFIX}/src: the source archive needs it "
                        "(scripts/windows/build-qt.sh puts it there)")
endif()

# The licences of the code that Qt bundles and compiles into Core, Gui and
# Widgets, as Qt's source names them (its qt_attribution.json files); the
# Debian copyright file above lacks some of them.
set(qt_notices
    src/3rdparty/blake2/COPYING
    src/3rdparty/double-conversion/LICENSE
    src/3rdparty/easing/LICENSE
    src/3rdparty/freetype/LICENSE.txt
    src/3rdparty/freetype/docs/FTL.TXT
    src/3rdparty/harfbuzz-ng/COPYING
    src/3rdparty/icc/LICENSE.txt
    src/3rdparty/libpng/LICENSE
    src/3rdparty/md4c/LICENSE.md
    src/3rdparty/pcre2/LICENCE
    src/3rdparty/pcre2/LICENCE-SLJIT
    src/3rdparty/rfc6234/LICENSE
    src/3rdparty/sha3/BRG_ENDIAN_LICENSE
    src/3rdparty/sha3/CC0_LICENSE
    src/3rdparty/tinycbor/LICENSE
    src/3rdparty/zlib/LICENSE
    src/corelib/text/UNICODE_LICENSE.txt
    src/corelib/tools/LICENSE.siphash
    src/gui/painting/QIMAGETRANSFORM_LICENSE.txt
    src/gui/painting/XCONSORTIUM_LICENSE.txt
    src/gui/text/AGLFN_LICENSE.txt)
set(qt_notices_dir ${CMAKE_BINARY_DIR}/qt-notices)
if(NOT EXISTS ${qt_notices_dir}/Qt)
    file(REMOVE_RECURSE ${qt_notices_dir})
    list(TRANSFORM qt_notices PREPEND "*/" OUTPUT_VARIABLE patterns)
    file(ARCHIVE_EXTRACT INPUT ${ROLVEX_QT_SOURCE} DESTINATION ${qt_notices_dir}/unpacked PATTERNS ${patterns})
    file(GLOB qt_top ${qt_notices_dir}/unpacked/*)
    file(RENAME ${qt_top} ${qt_notices_dir}/Qt)
endif()
foreach(notice IN LISTS qt_notices)
    if(NOT EXISTS ${qt_notices_dir}/Qt/${notice})
        message(FATAL_ERROR "${notice} is not in ${ROLVEX_QT_SOURCE}")
    endif()
endforeach()
install(DIRECTORY ${qt_notices_dir}/Qt DESTINATION licenses)

set(CPACK_PACKAGE_NAME Rolvex)
set(CPACK_PACKAGE_VENDOR "Rolvex")
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_SOURCE_GENERATOR ZIP)
set(CPACK_SOURCE_PACKAGE_FILE_NAME Rolvex-${PROJECT_VERSION}-source)
set(CPACK_SOURCE_INSTALLED_DIRECTORIES
    "${CMAKE_SOURCE_DIR};/;${QT6_INSTALL_PREFIX}/src;/qt;${ROLVEX_LIBZIP_MINGW_PREFIX}/src;/libzip")
# Build folders and git's files stay out.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_dir_pattern "${CMAKE_SOURCE_DIR}")
set(ignore "^${source_dir_pattern}/build[^/]*/" "^${source_dir_pattern}/\\.git")
# CPack writes the patterns into its configuration file as they are.
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${ignore}")
include(CPack)
