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
if(NOT TARABUS_PACKAGE_UPSTREAM_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${TARABUS_DEBIAN_CHANGELOG}: the newest entry is for version "
                      "${TARABUS_PACKAGE_UPSTREAM_VERSION}, the program is ${PROJECT_VERSION}")
endif()

# Each Debian release gets a package of its own from the same source, linked
# against that release's libraries: a build on Debian 12 makes 2.15-1~deb12u1,
# one on Debian 13 2.15-1~deb13u1, so that the two tell apart and both stay
# below a later 2.15-1 or 2.15-2. The release is the build machine's;
# TARABUS_DEBIAN_RELEASE names another, and an empty one (the default off
# Debian's numbered releases) leaves the revision as the changelog has it.
cmake_host_system_information(RESULT os_release QUERY DISTRIB_ID DISTRIB_VERSION_ID
                              DISTRIB_VERSION_CODENAME)
list(GET os_release 0 os_id)
list(GET os_release 1 os_version)
list(GET os_release 2 os_codename)
set(detected_release "")
if(os_id STREQUAL "debian" AND os_version MATCHES "^[0-9]+$")
  set(detected_release ${os_version})
endif()
set(TARABUS_DEBIAN_RELEASE "${detected_release}"
    CACHE STRING "Debian release the package is made for (12, 13); empty: no release suffix")
set(TARABUS_DEBIAN_DISTRIBUTION unstable)
if(TARABUS_DEBIAN_RELEASE)
  if(NOT TARABUS_DEBIAN_RELEASE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "TARABUS_DEBIAN_RELEASE is a Debian release number, not "
                        "${TARABUS_DEBIAN_RELEASE}")
  endif()
  string(APPEND TARABUS_PACKAGE_REVISION "~deb${TARABUS_DEBIAN_RELEASE}u1")
  if(TARABUS_DEBIAN_RELEASE STREQUAL detected_release AND os_codename)
    set(TARABUS_DEBIAN_DISTRIBUTION ${os_codename})
  endif()
endif()
set(TARABUS_PACKAGE_VERSION ${TARABUS_PACKAGE_UPSTREAM_VERSION}-${TARABUS_PACKAGE_REVISION})
