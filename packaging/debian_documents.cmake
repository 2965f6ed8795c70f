# The package's documents in /usr/share/doc/tarabus: the machine-readable
# copyright file and the compressed changelog.
configure_file(debian/copyright.in doc/copyright @ONLY)
set(debian_documents doc/copyright)
tarabus_compressed_file(${TARABUS_DEBIAN_CHANGELOG} doc/changelog.Debian.gz debian_documents)
list(TRANSFORM debian_documents PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE documents)
add_custom_target(debian_documents ALL DEPENDS ${documents})
