# `cmake --install` lays out the game as it runs from the build tree: programs in bin/, their data beside them in
# share/corvane (found relative to the executable), plus a desktop entry and the icon for the desktop's menus.

include(GNUInstallDirs)

install(TARGETS corvane corvane-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Templates, scenes and terms are read at run time; the art sources are only the bake's input.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/corvane/assets
        PATTERN "*.svg" EXCLUDE)
install(DIRECTORY ${CORVANE_SHARE_DIR}/baked/ DESTINATION ${CMAKE_INSTALL_DATADIR}/corvane/baked)

# The entry names the program by its installed path, which is known only when installing (--prefix may move it).
install(CODE "
  set(CMAKE_INSTALL_FULL_BINDIR \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/corvane.desktop.in ${PROJECT_BINARY_DIR}/corvane.desktop @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/corvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CORVANE_SHARE_DIR}/baked/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME corvane.png)
