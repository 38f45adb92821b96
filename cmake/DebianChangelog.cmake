# Run by cpack after the files are staged: puts the changelog, signed by the
# package's maintainer, into the package's documentation, compressed as
# Debian wants it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    message(FATAL_ERROR "A Debian package names its maintainer: configure with "
        "-DROLVEX_PACKAGE_MAINTAINER='Name <mail address>' of whoever distributes it, "
        "or give cpack -D 'CPACK_DEBIAN_PACKAGE_MAINTAINER=Name <mail address>'.")
endif()
set(ROLVEX_PACKAGE_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(docdir ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_ROLVEX_DOCDIR})
configure_file(${CPACK_ROLVEX_CHANGELOG} ${docdir}/changelog @ONLY)
execute_process(COMMAND gzip -9nf changelog WORKING_DIRECTORY ${docdir} COMMAND_ERROR_IS_FATAL ANY)
