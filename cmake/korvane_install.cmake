# `cmake --install <build> [--prefix <dir>]` installs Korvane Tool as a Linux desktop application:
#   bin/KorvaneTool                                     the program
#   lib/korvane-tool/libApp.so, libAppNetwork.so        the application library and its network module
#   share/applications/korvane-tool.desktop             the desktop entry
#   share/icons/hicolor/<size>/apps/korvane-tool.png    its icon
#   lib/udev/rules.d/70-korvane-keyboard.rules          keyboard access for the logged-in user,
#   lib/udev/korvane-config-interface                   with the helper the rule runs
# The presets, images, texts and the keycap font are resources compiled into App.
install(TARGETS KorvaneTool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS App AppNetwork LIBRARY DESTINATION ${KORVANE_INSTALL_LIBDIR})

# The entry names the program by its installed path: a prefix off the PATH starts as well. Written
# at install time, so that --prefix decides it.
set(korvane_desktop_in ${PROJECT_SOURCE_DIR}/assets/desktop/korvane-tool.desktop.in)
install(CODE "
  set(KORVANE_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/KorvaneTool\")
  configure_file(\"${korvane_desktop_in}\" \"${CMAKE_BINARY_DIR}/install/korvane-tool.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/install/korvane-tool.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icon/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# udev reads rules and runs the programs they name from lib/udev of the system, whatever the
# distribution's library folder is called.
install(FILES ${PROJECT_SOURCE_DIR}/scripts/udev/70-korvane-keyboard.rules DESTINATION lib/udev/rules.d)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/udev/korvane-config-interface DESTINATION lib/udev)
