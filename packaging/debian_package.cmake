# `cpack -G DEB` in the build folder makes tarabus_VERSION-REVISION_ARCH.deb: the
# program folder as /usr/lib/tarabus, with its data files in /usr/share/tarabus,
# the launcher /usr/bin/tarabus, the desktop files, the manual pages and the
# documents in /usr/share, and the maintainer scripts that prepare the shared
# user data in /var/lib/tarabus for the members of the group "tarabus".
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarabus)
set(CPACK_PACKAGE_VERSION ${TARABUS_PACKAGE_UPSTREAM_VERSION})
set(CPACK_PACKAGE_VENDOR Tarabus)
set(CPACK_PACKAGE_CONTACT "Tarabus <tarabus@tarabus.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conversation with the computer, in Czech")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr/lib/tarabus)
set(CPACK_STRIP_FILES ON)
set(CPACK_CUSTOM_INSTALL_VARIABLES "TARABUS_SYSTEM_LAYOUT=ON")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARABUS_PACKAGE_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarabus <tarabus@tarabus.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${TARABUS_WEB_ADDRESS}/")
# CPack puts the summary above this text as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Simulace rozhovoru s počítačem. You type a sentence and Tarabus answers
from its hand-written dictionary. It keeps a conversation log for each
user, tells jokes, shows the date, the time and the name day, and plays
music. Felgrin, its companion, mails the error log to the author.

Users who share the installation join the group tarabus.")
# The libraries come from dpkg-shlibdeps; mpg123 holds the sound output
# modules that libout123 loads at run time, qt6-translations-l10n Qt's Czech
# texts that every program loads at start, adduser and acl serve postinst.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "mpg123, qt6-translations-l10n, adduser, acl")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
