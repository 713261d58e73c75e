# `cmake --install <build> [--prefix <dir>] [--strip]` installs Korvane Tool as a Linux desktop application
# (<id> is KORVANE_APP_ID, com.korvane.KorvaneTool):
#   bin/KorvaneTool                                     the program
#   lib/korvane-tool/libApp.so, libAppNetwork.so        the application library and its network module
#   share/applications/<id>.desktop                     the desktop entry
#   share/metainfo/<id>.metainfo.xml                    its AppStream metadata, for software centres
#   share/icons/hicolor/<size>/apps/<id>.png, .svg      its icon, 16 to 256 pixels and scalable
#   lib/udev/rules.d/70-korvane-keyboard.rules          keyboard access for the logged-in user,
#   lib/udev/korvane-config-interface                   with the helper the rule runs
# The presets, images, texts and the keycap font are resources compiled into App.
install(TARGETS KorvaneTool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS App AppNetwork LIBRARY DESTINATION ${KORVANE_INSTALL_LIBDIR})

# The entry names the program by its installed path: a prefix off the PATH starts as well. Written
# at install time, so that --prefix decides it.
set(korvane_desktop_in ${PROJECT_SOURCE_DIR}/assets/desktop/${KORVANE_APP_ID}.desktop.in)
install(CODE "
  set(KORVANE_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/KorvaneTool\")
  configure_file(\"${korvane_desktop_in}\" \"${CMAKE_BINARY_DIR}/install/${KORVANE_APP_ID}.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/install/${KORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/assets/metainfo/${KORVANE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/install/${KORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icon/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# udev reads rules and runs the programs they name from lib/udev of the system, whatever the
# distribution's library folder is called.
install(FILES ${PROJECT_SOURCE_DIR}/scripts/udev/70-korvane-keyboard.rules DESTINATION lib/udev/rules.d)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/udev/korvane-config-interface DESTINATION lib/udev)
