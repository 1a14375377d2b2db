# Layers and the programs made from them.

foreach(header pch game_pch)
  add_library(corvane_${header} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_include_directories(corvane_${header} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(corvane_${header} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header}.h)
endforeach()

# corvane_layer(<name> GLOB <patterns>... [EXCLUDE <regex>] [USES <layers>...] [WRAPS <libraries>...] [PCH game_pch])
#
# Makes corvane::<name> from the matching sources. A layer is linked as objects, not as an archive, because its
# folders register their components from static initialisers that nothing else refers to. The libraries that it
# WRAPS are invisible to the layers above.
function(corvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE;PCH" "GLOB;USES;WRAPS")
  if(NOT arg_PCH)
    set(arg_PCH pch)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_GLOB})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  list(TRANSFORM arg_USES PREPEND corvane::)

  add_library(${name}_objects OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_objects PUBLIC ${arg_USES} corvane::vocabulary PRIVATE ${arg_WRAPS})
  target_precompile_headers(${name}_objects REUSE_FROM corvane_${arg_PCH})

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${arg_USES} corvane::vocabulary
                                          "$<LINK_ONLY:${arg_WRAPS}>")
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  add_library(corvane::${name} ALIAS ${name})
endfunction()

# corvane_program(<name> SOURCES <files>... USES <layers>...)
function(corvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  list(TRANSFORM arg_USES PREPEND corvane::)
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM corvane_pch)
endfunction()
