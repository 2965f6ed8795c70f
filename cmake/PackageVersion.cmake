# The Debian package's version comes from the newest entry of its changelog,
# "tarabus (2.15-1) unstable; urgency=medium": the program's version, which
# must be this project's, and the package revision.
set(TARABUS_DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARABUS_DEBIAN_CHANGELOG})
file(STRINGS ${TARABUS_DEBIAN_CHANGELOG} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^tarabus \\(([^()-]+)-([^()-]+)\\) ")
  message(FATAL_ERROR "${TARABUS_DEBIAN_CHANGELOG}: the first line names no version: "
                      "${newest_entry}")
endif()
set(TARABUS_PACKAGE_UPSTREAM_VERSION ${CMAKE_MATCH_1})
set(TARABUS_PACKAGE_REVISION ${CMAKE_MATCH_2})
set(TARABUS_PACKAGE_VERSION ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})
if(NOT TARABUS_PACKAGE_UPSTREAM_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${TARABUS_DEBIAN_CHANGELOG}: the newest entry is for version "
                      "${TARABUS_PACKAGE_UPSTREAM_VERSION}, the program is ${PROJECT_VERSION}")
endif()
