# The about box's addresses: the author's mailbox and the web site come from
# cmake/Addresses.cmake, the makers' shared mailbox is set here. They reach the
# code as a generated header in the build folder.
set(TARABUS_TEAM_MAILBOX "tym@tarabus.example" CACHE STRING "The makers' shared mailbox")
configure_file(${CMAKE_CURRENT_LIST_DIR}/about_addresses.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/about_addresses.h @ONLY)
target_include_directories(tarabus_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
