# The package's documents in /usr/share/doc/tarabus: the machine-readable
# copyright file and the compressed changelog.
configure_file(debian/copyright.in doc/copyright @ONLY)
set(debian_documents doc/copyright)

# The packaged changelog is the written one, its newest entry naming the
# version and the release that this build makes the package for
# ("tarabus (2.15-1~deb13u1) trixie; ...").
file(READ ${TARABUS_DEBIAN_CHANGELOG} changelog)
string(REGEX REPLACE "^tarabus \\([^)]*\\) [^;]*;"
       "tarabus (${TARABUS_PACKAGE_VERSION}) ${TARABUS_DEBIAN_DISTRIBUTION};" changelog
       "${changelog}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog.written "${changelog}")
# Rewritten only when it changes, so that the compressed copy is not remade.
configure_file(${CMAKE_CURRENT_BINARY_DIR}/changelog.written changelog COPYONLY)
tarabus_compressed_file(${CMAKE_CURRENT_BINARY_DIR}/changelog doc/changelog.Debian.gz
                        debian_documents)
list(TRANSFORM debian_documents PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE documents)
add_custom_target(debian_documents ALL DEPENDS ${documents})
