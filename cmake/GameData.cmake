# The data that the programs find beside themselves, in ../share/corvane:
#   assets/   a link to the sources, so that a changed template needs no build
#   baked/    what the bake makes of art, sound and content

set(CORVANE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/corvane)
file(MAKE_DIRECTORY ${CORVANE_SHARE_DIR})
file(RELATIVE_PATH assets_from_share ${CORVANE_SHARE_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_share} ${CORVANE_SHARE_DIR}/assets SYMBOLIC)

# The system's interpreter, since the bake's modules come from the system's packages.
find_program(CORVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Always run: the bake compares contents itself, and does nothing when nothing has changed.
add_custom_target(game_data
  COMMAND ${CORVANE_PYTHON} -m bake ${CORVANE_SHARE_DIR}/baked --cache ${PROJECT_BINARY_DIR}/bake-cache
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
  COMMENT "Baking art, sound and content"
  VERBATIM)
