# Compiler, linker and flags shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  # GCC 12 destroys an aggregate temporary inside a co_await expression twice.
  message(FATAL_ERROR "Corvane needs clang 19 or newer. Configure with `cmake --preset dev` or `--preset release`.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The sloppiness settings are what ccache needs to cache files that use a precompiled header.
  set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    # A precompiled header holds the paths of its checkout, so only a build without them can take objects compiled in
    # another checkout; their line tables then name that checkout's files.
    list(APPEND ccache_settings CCACHE_NOHASHDIR=1)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} ${CCACHE_PROGRAM})
endif()
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
  # What the precompiled header would have set for every source.
  add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/stdlib_fixes.h")
endif()

add_compile_options(
  -ffp-contract=off # Power and price rules are exact in 32-bit floats.
  -pthread "SHELL:-Xclang -fno-pch-timestamp"
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Wimplicit-fallthrough
  -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=lld)
# The game's code is resident as it runs: a released program has the linker fold functions that compile to the same
# code and whose address nothing compares, most of them copies of one template, which leaves a tenth of its code out.
add_link_options("$<$<CONFIG:Release>:LINKER:--icf=safe>")
# What the loader reads and writes at start stays resident: a program lists the libraries it calls and no others, and
# its relative relocations are packed (a word per run of addresses, where each took 24 bytes of a table read whole).
add_link_options(LINKER:--as-needed LINKER:-z,pack-relative-relocs)

if(CORVANE_DEVELOPMENT)
  add_compile_definitions(CORVANE_DEVELOPMENT _GLIBCXX_ASSERTIONS)
  if(CORVANE_TSAN)
    # ThreadSanitizer cannot be combined with the address sanitizer.
    add_compile_options(-Werror -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
  else()
    add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

if(CORVANE_FUZZ)
  # Coverage for the fuzzer everywhere; only the fuzz targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
