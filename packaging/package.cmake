# The Debian package, vortanel_<version>_<architecture>.deb: `cpack -G DEB` in
# the build folder once the programs are built (scripts/make-package.sh does
# both). Besides the programs and the shipped data it holds what a desktop
# system expects: the menu entry and its icon, the manual pages, the copyright
# file and the changelog. A plain `cmake --install` puts them under its prefix
# as well.

set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/vortanel)

install(FILES ${packaging}/vortanel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/icons/vortanel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The rendered sizes (tools/make_icon.py), each in its own folder of the theme.
file(GLOB icon_pictures CONFIGURE_DEPENDS ${packaging}/icons/vortanel-*.png)
foreach(picture IN LISTS icon_pictures)
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vortanel.png)
endforeach()

# Manual pages and the changelog are installed compressed, without a time stamp
# in the compressed file, so that the same sources give the same package.
file(MAKE_DIRECTORY ${packaging_out})
foreach(file vortanel.1 quillmer.1 changelog)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/${file})
  execute_process(COMMAND gzip -9nc ${packaging}/${file} OUTPUT_FILE ${packaging_out}/${file}.gz
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${packaging_out}/vortanel.1.gz ${packaging_out}/quillmer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/changelog.gz ${packaging}/copyright DESTINATION ${package_doc})
# What lintian says of the package that was looked at and found right, each
# with its reason.
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vortanel)

# Packaging installs what is built and builds nothing itself: the build folder
# also holds the tests, which a package does not need (the install step, `cmake
# --install` as well, expects the programs built).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortanel)
# The version of the changelog's top entry (CMakeLists.txt reads it).
set(CPACK_PACKAGE_VERSION ${VORTANEL_PACKAGE_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${VORTANEL_PACKAGE_VERSION})
if(VORTANEL_PACKAGE_REVISION)
  set(CPACK_DEBIAN_PACKAGE_RELEASE ${VORTANEL_PACKAGE_REVISION})
endif()
set(CPACK_PACKAGE_VENDOR "The Vortanel developers")
set(CPACK_PACKAGE_CONTACT "The Vortanel developers <vortanel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The programs are built with line tables for backtraces; the package's copies
# are stripped of them, and of the compilers' notes as Debian strips its own.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${packaging}/strip_notes.cmake)
set(CPACK_VORTANEL_STRIP ${CMAKE_STRIP})
# The libraries the programs link (Qt 6, SQLite, the date library, the C++
# runtime) are found by dpkg-shlibdeps; the rest is read or loaded at run time:
# the time-zone database, Qt's display plugins and its Russian texts, and the
# fonts the windows are drawn in: DejaVu Sans, and its condensed face
# (fonts-dejavu-extra), which the main window's captions and tables were laid
# out for; with the wider face alone they run past their boxes. The menu
# entry's icon is installed into the icon theme hicolor, every theme's
# fallback, where a menu or Qt finds it by name only through the theme's index
# (hicolor-icon-theme, which otherwise comes only with what the libraries
# recommend): without it, a system installed without recommendations shows
# the entry with no icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "tzdata, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra, hicolor-icon-theme")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian-language astrology program")
file(READ ${packaging}/description.txt CPACK_PACKAGE_DESCRIPTION)
include(CPack)
