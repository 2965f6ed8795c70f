# Data files are kept in the repository as UTF-8 with LF line ends, so that they
# can be read and reviewed as text, and installed as code page 1250 with CR LF,
# the form the programs read. The converter refuses any character that code
# page 1250 cannot hold, which makes the build fail instead of shipping a '?'.
function(tarabus_cp1250_file target source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND cp1250_text ${source} ${output}
    DEPENDS cp1250_text ${source}
    COMMENT "Converting ${source} to code page 1250"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
