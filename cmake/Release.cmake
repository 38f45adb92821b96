# What a release says about itself. The version is project()'s; the dates of
# this and earlier releases are those of the changelog's entries, whose newest
# must be this version. Addresses the project does not have stay empty, and the
# fields that would show them are then left out.
set(ROLVEX_HOMEPAGE_URL "" CACHE STRING
    "Web page given as the home page in the package and the metadata (none when empty)")
set(ROLVEX_PACKAGE_MAINTAINER "" CACHE STRING
    "Who builds and distributes the Debian package, as: Name <mail address> (needed to make one)")

set(ROLVEX_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../data/debian/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROLVEX_CHANGELOG})

# Reads the changelog's entries, newest first: their versions and their dates
# as YYYY-MM-DD.
function(rolvex_read_changelog versions_var dates_var)
    file(STRINGS ${ROLVEX_CHANGELOG} heads REGEX "^rolvex \\(")
    file(STRINGS ${ROLVEX_CHANGELOG} signatures REGEX "^ -- ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(versions)
    set(dates)
    foreach(head IN LISTS heads)
        string(REGEX REPLACE "^rolvex \\(([^)]+)\\).*" "\\1" version "${head}")
        list(APPEND versions ${version})
    endforeach()
    foreach(signature IN LISTS signatures)
        if(NOT signature MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            message(FATAL_ERROR "changelog: no date in \"${signature}\"")
        endif()
        set(year ${CMAKE_MATCH_3})
        set(day ${CMAKE_MATCH_1})
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
        string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
        list(APPEND dates ${year}-${month}-${day})
    endforeach()
    set(${versions_var} ${versions} PARENT_SCOPE)
    set(${dates_var} ${dates} PARENT_SCOPE)
endfunction()

rolvex_read_changelog(ROLVEX_RELEASE_VERSIONS ROLVEX_RELEASE_DATES)
list(GET ROLVEX_RELEASE_VERSIONS 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The changelog's newest entry is ${newest}, the project's version "
                        "${PROJECT_VERSION}: add an entry for this version to ${ROLVEX_CHANGELOG}")
endif()
list(GET ROLVEX_RELEASE_DATES 0 ROLVEX_RELEASE_DATE)
