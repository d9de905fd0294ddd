# `cmake --install` lays the game out as any desktop game: the binary in bin/, its resources in
# share/twistwork/, and the desktop entry, icons and AppStream metadata where desktops look.
# `cpack -G DEB` wraps the same layout as a Debian package.
include(GNUInstallDirs)

install(TARGETS twistwork RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twistwork)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.github.twistwork.Twistwork.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.github.twistwork.Twistwork.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/twistwork-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME twistwork.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/twistwork.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME twistwork)
set(CPACK_PACKAGE_VENDOR "Twistwork")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calm, tactile screw colour-sort puzzle game")
set(CPACK_PACKAGE_CONTACT "Twistwork developers <dev@twistwork.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries come from what the binary links; the fonts it opens by path are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
