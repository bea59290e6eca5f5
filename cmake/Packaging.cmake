# The desktop packages: `make package` builds a .deb and an .rpm with CPack.
#
# What they install is the executable target vorn_packaged: the same objects as build/vorn,
# linked without the tests' update-feed override and stripped by CPack, so a package costs
# one more link instead of a second build. Icons are drawn at build time from the one
# source picture; the desktop entry and the AppStream metadata go beside them.

set(VORN_ICON_SOURCE ${CMAKE_SOURCE_DIR}/web/public/logo.svg)
set(VORN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VORN_ICONS ${VORN_ICON_DIR}/32x32.png ${VORN_ICON_DIR}/128x128.png ${VORN_ICON_DIR}/128x128@2x.png
    ${VORN_ICON_DIR}/icon.icns ${VORN_ICON_DIR}/icon.ico)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${VORN_ICONS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/packaging/make-icons.py ${VORN_ICON_SOURCE} ${VORN_ICON_DIR}
  DEPENDS ${VORN_ICON_SOURCE} ${CMAKE_SOURCE_DIR}/packaging/make-icons.py
  COMMENT "Drawing the bundle's icons")
add_custom_target(vorn_icons DEPENDS ${VORN_ICONS})
add_dependencies(vorn_packaged vorn_icons)

string(TIMESTAMP VORN_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/chat.vorn.app.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${VORN_APP_IDENTIFIER}.metainfo.xml @ONLY)
# The package's changelog (one entry for the version) and manual page, compressed reproducibly.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/changelog "vorn (${PROJECT_VERSION}) stable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n -- Vorn team <team@vorn.example>  Thu, 01 Jan 2026 00:00:00 +0000\n")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/vorn.1.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/vorn.1 > ${CMAKE_BINARY_DIR}/packaging/vorn.1.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/packaging/vorn.1)
add_custom_target(vorn_package_docs DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/vorn.1.gz)
add_dependencies(vorn_packaged vorn_package_docs)

include(GNUInstallDirs)
install(TARGETS vorn_packaged RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VORN_APP_IDENTIFIER}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VORN_APP_IDENTIFIER}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(icon IN ITEMS "32x32.png:32x32" "128x128.png:128x128" "128x128@2x.png:256x256")
  string(REPLACE ":" ";" parts ${icon})
  list(GET parts 0 file)
  list(GET parts 1 theme_size)
  install(FILES ${VORN_ICON_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${theme_size}/apps
    RENAME ${VORN_APP_IDENTIFIER}.png)
endforeach()
install(FILES ${VORN_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VORN_APP_IDENTIFIER}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/vorn.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

execute_process(COMMAND uname -m OUTPUT_VARIABLE VORN_MACHINE OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CPACK_GENERATOR "DEB;RPM")
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "Vorn team")
set(CPACK_PACKAGE_CONTACT "Vorn team <team@vorn.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text and voice chat on servers and in direct conversations")
set(CPACK_PACKAGE_DESCRIPTION "Vorn is a desktop client for chat and voice: join servers and talk in\ntheir text channels, write to people in direct conversations, and call\nthem in voice channels.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vorn.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vorn_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies from what the executable links (Qt 6 WebEngine, libsecret, libcurl, brotli, OpenSSL).
# The engine's helper process comes with them: its library's symbols name its package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")

set(CPACK_RPM_FILE_NAME "vorn-${PROJECT_VERSION}.${VORN_MACHINE}.rpm")
set(CPACK_RPM_PACKAGE_LICENSE "Proprietary")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Internet")
set(CPACK_RPM_PACKAGE_URL "https://vorn.example/")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)  # rpmbuild finds the libraries the executable links
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# Folders every system owns already.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/applications /usr/share/metainfo /usr/share/icons /usr/share/icons/hicolor
  /usr/share/icons/hicolor/32x32 /usr/share/icons/hicolor/32x32/apps /usr/share/icons/hicolor/128x128
  /usr/share/icons/hicolor/128x128/apps /usr/share/icons/hicolor/256x256 /usr/share/icons/hicolor/256x256/apps
  /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps /usr/share/doc /usr/share/man
  /usr/share/man/man1)
include(CPack)
