# Data files are kept in the repository as UTF-8 with LF line ends, so that they
# can be read and reviewed as text, and installed as code page 1250 with CR LF,
# the form the programs read. The converter refuses any character that code
# page 1250 cannot hold, which makes the build fail instead of shipping a '?'.
# Several sources are joined, in the order given, into the one output.
function(tarabus_cp1250_file target output)
  set(sources ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND cp1250_text ${sources} ${output}
    DEPENDS cp1250_text ${sources}
    COMMENT "Converting ${output} to code page 1250"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
