# The Debian package (scripts/package): what cmake --install puts under /usr. Its dependencies
# are the shared libraries the executables link (found by dpkg-shlibdeps) and the Qt plugins
# that are loaded at run time, which no linker sees.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolvex)
set(CPACK_PACKAGE_VENDOR "Kolvex project")
set(CPACK_PACKAGE_CONTACT "Kolvex project <kolvex@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KOLVEX_WEB_PAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file housekeeping scheduler")
set(CPACK_PACKAGE_DESCRIPTION "Kolvex deletes duplicate files, empty folders and unwanted files and moves \
files between folders, on a minute schedule, from a desktop program with a Japanese user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Help reads its collection, and the journal of actions its database, through the SQLite
# driver plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# Qt's own texts in Japanese, the fonts the windows ask for, the browser and editor opener,
# and the Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, xdg-utils, qt6-wayland")
include(CPack)
