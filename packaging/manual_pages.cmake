# The manual pages: data/man/PROGRAM.1 in Czech and, where there is one,
# data/man/en/PROGRAM.1 in English. Each is compressed as Debian installs
# manual pages (gzip -9n: no file name or time inside, so the same page always
# gives the same bytes) into man/cs/man1 and man/man1 of this build folder, the
# layout of share/man. A page added to data/man is picked up by the next build.
file(GLOB czech_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/man/*.1)
file(GLOB english_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/man/en/*.1)
find_program(TARABUS_GZIP gzip REQUIRED)

# Compresses SOURCE into the build folder's RELATIVE_PATH and appends that
# relative path to the list OUTPUTS.
function(tarabus_compressed_file source relative_path outputs)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${relative_path})
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${TARABUS_GZIP} ${source} ${compressed}
    DEPENDS ${source}
    VERBATIM)
  set(${outputs} ${${outputs}} ${relative_path} PARENT_SCOPE)
endfunction()

set(manual_page_files)
foreach(page IN LISTS czech_pages)
  get_filename_component(name ${page} NAME)
  tarabus_compressed_file(${page} man/cs/man1/${name}.gz manual_page_files)
endforeach()
foreach(page IN LISTS english_pages)
  get_filename_component(name ${page} NAME)
  tarabus_compressed_file(${page} man/man1/${name}.gz manual_page_files)
endforeach()
list(TRANSFORM manual_page_files PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE compressed)
add_custom_target(manual_pages ALL DEPENDS ${compressed})
