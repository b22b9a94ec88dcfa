include(GNUInstallDirs)

# The game looks for its local world beside itself, and for its settings in ../share/dunvarel.
install(TARGETS dunvarel dunvarel-world)
install(FILES packaging/dunvarel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icons/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME dunvarel.svg)
install(FILES config/local.ini DESTINATION share/dunvarel)
install(FILES README.md docs/settings.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dunvarel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunvarel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Haulage management game")
set(CPACK_PACKAGE_DESCRIPTION "Build a transport company, hire drivers and send trucks across a real map.")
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
