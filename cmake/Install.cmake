# Installation into the standard places and a Debian package through cpack;
# on Windows a ZIP archive with the program and its README.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
    return()
endif()
include(GNUInstallDirs)

install(TARGETS rolvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/org.rolvex.Rolvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/org.rolvex.Rolvex.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/rolvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.rolvex.Rolvex.svg)
foreach(size 16 32 48 64 128 256)
    install(FILES data/icons/rolvex-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME org.rolvex.Rolvex.png)
endforeach()
install(FILES data/sample-data.bak DESTINATION ${CMAKE_INSTALL_DATADIR}/rolvex)

set(CPACK_PACKAGE_NAME rolvex)
set(CPACK_PACKAGE_VENDOR "Rolvex")
set(CPACK_PACKAGE_CONTACT "Rolvex developers <dev@rolvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Classroom roll call in large type")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ROLVEX_SUPPORT_URL}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs beyond its libraries: the speech service with a
# voice that reads Chinese names, and a font with Chinese glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "speech-dispatcher, speech-dispatcher-espeak-ng, fonts-wqy-microhei | fonts-noto-cjk, sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse")
include(CPack)
