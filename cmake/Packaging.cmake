# The Debian package (scripts/package): what cmake --install puts under /usr. Its dependencies
# are the shared libraries the executables link (found by dpkg-shlibdeps) and the Qt plugins
# that are loaded at run time, which no linker sees.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolvex)
set(CPACK_PACKAGE_VENDOR "Kolvex project")
# Whoever builds the package maintains it: named as Debian's own tools name them (DEBFULLNAME and
# DEBEMAIL or EMAIL), else by the identity this checkout commits under, else as the account on
# this host, which lintian rejects as an address (the package test allows for that last case).
if(NOT KOLVEX_PACKAGER)
    execute_process(COMMAND id -un OUTPUT_VARIABLE account OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND git config user.name WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git config user.email WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE git_address OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(packager_address "$ENV{DEBEMAIL}")
    if(NOT packager_address)
        set(packager_address "$ENV{EMAIL}")
    endif()
    set(packager_name "$ENV{DEBFULLNAME}")
    if(NOT packager_address AND git_address)
        set(packager_address "${git_address}")
        set(packager_name "${git_name}")
    endif()
    if(NOT packager_address)
        set(packager_address "${account}@${host}")
    endif()
    if(NOT packager_name)
        set(packager_name "${account}")
    endif()
    set(KOLVEX_PACKAGER "${packager_name} <${packager_address}>")
endif()
set(KOLVEX_PACKAGER "${KOLVEX_PACKAGER}" CACHE STRING "The package's maintainer, as \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${KOLVEX_PACKAGER}")
if(KOLVEX_WEB_PAGE)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${KOLVEX_WEB_PAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file housekeeping scheduler")
set(CPACK_PACKAGE_DESCRIPTION "Kolvex deletes duplicate files, empty folders and unwanted files and moves
files between folders, on a minute schedule, from a desktop program in
Japanese or English. It can preview a registration and take back what a run
sent to the trash or moved.")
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
# The copyright file and the changelog Debian asks every package to carry.
configure_file(${CMAKE_SOURCE_DIR}/resources/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/package/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
    VERBATIM)
add_custom_target(kolvex_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/resources/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kolvex)
include(CPack)
