# Warnings are on for every build. Whether a warning fails the build is the
# builder's choice: CI and scripts/test.sh configure with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON, so that no new warning lands, while a
# packager's compiler or build type that reports something new still builds.
add_compile_options(-Wall -Wextra)

# GCC 12 reports -Wrestrict inside libstdc++ for `"text" + std::string(...)` at
# -O3 (GCC bug 105329, fixed in GCC 13). It stays a warning there, and a real
# error on every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-error=restrict)
endif()

# Sanitizer and fuzzer builds add their instrumentation to every target so that
# the core is checked as it runs.
if(TARABUS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC's flow analysis sees through the sanitizers' instrumentation poorly and
  # reports uninitialised values inside the standard library (std::regex,
  # std::function) that are not there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

if(TARABUS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARABUS_FUZZ needs clang: configure with CXX=clang++ CC=clang")
  endif()
  # Every report is fatal, so that libFuzzer keeps the input and fails the run
  # instead of printing the report and going on.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
