# Installation into the standard places and a Debian package through cpack;
# on Windows a ZIP archive with the program, its README and its licences.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
    return()
endif()
include(GNUInstallDirs)
# Debian names the documentation folder after the package.
set(rolvex_docdir ${CMAKE_INSTALL_DATADIR}/doc/rolvex)

# The metadata lists the releases of the changelog and names the home page
# only when there is one.
set(ROLVEX_METAINFO_RELEASES "")
foreach(version date IN ZIP_LISTS ROLVEX_RELEASE_VERSIONS ROLVEX_RELEASE_DATES)
    string(APPEND ROLVEX_METAINFO_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>\n")
endforeach()
set(ROLVEX_METAINFO_URL "")
if(ROLVEX_HOMEPAGE_URL)
    set(ROLVEX_METAINFO_URL "  <url type=\"homepage\">${ROLVEX_HOMEPAGE_URL}</url>\n")
endif()
configure_file(data/org.rolvex.Rolvex.metainfo.xml.in data/org.rolvex.Rolvex.metainfo.xml @ONLY)

# Manual pages are installed compressed, without a time stamp in the archive.
configure_file(data/rolvex.1.in data/rolvex.1 @ONLY)
add_custom_command(OUTPUT data/rolvex.1.gz
                   COMMAND gzip -9nc rolvex.1 > rolvex.1.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/data/rolvex.1
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/data VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/data/rolvex.1.gz)

install(TARGETS rolvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/org.rolvex.Rolvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/org.rolvex.Rolvex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/rolvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.rolvex.Rolvex.svg)
foreach(size 16 32 48 64 128 256)
    install(FILES data/icons/rolvex-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME org.rolvex.Rolvex.png)
endforeach()
install(FILES data/sample-data.bak DESTINATION ${CMAKE_INSTALL_DATADIR}/rolvex)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/rolvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/debian/copyright THIRD-PARTY.md DESTINATION ${rolvex_docdir})

set(CPACK_PACKAGE_NAME rolvex)
set(CPACK_PACKAGE_VENDOR "Rolvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom roll call in large type")
set(CPACK_PACKAGE_DESCRIPTION
    "Rolvex keeps a class list and, on a click, a menu command or a system-wide
hotkey (F4), shows one name in large type in a small window that stays on
top of everything, also while presentation slides have the focus. Names come
in list order or shuffled so that every name comes once per cycle, optionally
after a short flash of random names, and can be read aloud through
speech-dispatcher. The window also has a minute countdown and a borderless
and a transparent display.")
if(ROLVEX_HOMEPAGE_URL)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${ROLVEX_HOMEPAGE_URL}")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ROLVEX_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# What the program needs beyond the libraries it links: the speech service
# with a voice that reads Chinese names, a font with Chinese glyphs, the
# event sounds (libcanberra is loaded when the first sound plays), libzip
# (loaded when the first spreadsheet is imported) and Qt's own texts in
# Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "speech-dispatcher, speech-dispatcher-espeak-ng, fonts-wqy-microhei | fonts-noto-cjk, libcanberra0, libzip4, sound-theme-freedesktop, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse")
# The changelog is signed by the package's maintainer, known only when the
# package is made (cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=... may name one).
set(CPACK_ROLVEX_CHANGELOG ${ROLVEX_CHANGELOG})
set(CPACK_ROLVEX_DOCDIR ${rolvex_docdir})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
include(CPack)
