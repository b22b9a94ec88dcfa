include(GNUInstallDirs)

# The game looks for its local world beside itself, and for its settings in ../share/dunvarel. Debian keeps games
# in games/, which is on every player's PATH, so the menu entry can name the bare command.
install(TARGETS dunvarel dunvarel-world RUNTIME DESTINATION games)
install(FILES packaging/dunvarel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icons/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME dunvarel.svg)
install(FILES config/local.ini DESTINATION share/dunvarel)
install(FILES README.md docs/settings.md packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dunvarel)

# Debian wants the changelog and the manual pages compressed, and reproducibly so: no name or time in the header.
foreach(file IN ITEMS changelog dunvarel.6 dunvarel-world.6)
  execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${file} OUTPUT_FILE ${PROJECT_BINARY_DIR}/${file}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/${file})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dunvarel)
install(FILES ${PROJECT_BINARY_DIR}/dunvarel.6.gz ${PROJECT_BINARY_DIR}/dunvarel-world.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunvarel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Haulage management game")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION "Found a transport company in a real city, put up its buildings,"
       "buy trucks and trailers, hire drivers and mechanics, and send the trucks"
       "across the map on paid jobs. It comes with a local world that stands in"
       "the place of the game's servers, so that it can be played on one machine.")
set(CPACK_PACKAGE_CONTACT "The Dunvarel developers <developers@dunvarel.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so cannot be found from the programs.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins qml6-module-qtquick qml6-module-qtquick-layouts
       qml6-module-qtquick-shapes qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml
       qml6-module-qtqml-models qml6-module-qtqml-workerscript fonts-inter fonts-material-design-icons-iconfont)
include(CPack)
