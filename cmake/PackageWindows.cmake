# The Windows release: rolvex.exe and a short README, in one ZIP archive.
# set.ini and data.bak are made beside the program on first use.
install(TARGETS rolvex RUNTIME DESTINATION .)
install(FILES data/windows/README.txt DESTINATION .)

set(CPACK_PACKAGE_NAME Rolvex)
set(CPACK_PACKAGE_VENDOR "Rolvex")
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
