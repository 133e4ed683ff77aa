# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers

# Install layout and the Debian package.

# Qt's project setup gives installed programs a search path for libraries shipped beside
# them; Gorvik ships none and uses the system's Qt, where a packaged program needs no path.
set_target_properties(gorvik PROPERTIES INSTALL_RPATH "")
set(CMAKE_INSTALL_RPATH "")

# The menu entry and its icon, where desktops look for them.
install(FILES ${PROJECT_SOURCE_DIR}/data/gorvik.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/gorvik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME gorvik.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/gorvik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The README links its pictures as docs/..., so they keep that place beside it.
set(GORVIK_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/gorvik)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${GORVIK_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/wiring.svg
        DESTINATION ${GORVIK_DOCDIR}/docs)
foreach(language ${GORVIK_LANGUAGES})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot-${language}.png
            DESTINATION ${GORVIK_DOCDIR}/docs)
endforeach()

# Debian wants the changelog and the manual pages compressed, without a name or a time
# in the gzip header so that two builds give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(GORVIK_GZIPPED_DIR ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
function(gorvik_gzip source name out)
    set(plain ${GORVIK_GZIPPED_DIR}/${name})
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${GORVIK_GZIPPED_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${GZIP_PROGRAM} -9nf ${plain}
        DEPENDS ${source}
        VERBATIM)
    set(${out} ${plain}.gz PARENT_SCOPE)
endfunction()

gorvik_gzip(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog GORVIK_CHANGELOG_GZ)
gorvik_gzip(${PROJECT_SOURCE_DIR}/docs/man/gorvik.1 gorvik.1 GORVIK_MAN_GORVIK)
gorvik_gzip(${PROJECT_SOURCE_DIR}/docs/man/rigsim.1 rigsim.1 GORVIK_MAN_RIGSIM)
add_custom_target(gorvik_docs ALL
    DEPENDS ${GORVIK_CHANGELOG_GZ} ${GORVIK_MAN_GORVIK} ${GORVIK_MAN_RIGSIM})

install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${GORVIK_CHANGELOG_GZ}
        DESTINATION ${GORVIK_DOCDIR})
install(FILES ${GORVIK_MAN_GORVIK} ${GORVIK_MAN_RIGSIM} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(GORVIK_MAINTAINER "Gorvik developers <gorvik@users.noreply.codeberg.org>")
set(GORVIK_HOMEPAGE "https://codeberg.org/gorvik/gorvik")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gorvik)
set(CPACK_PACKAGE_VENDOR "Gorvik")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GORVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Gorvik watches a footswitch wired to a serial port's modem-control lines, or
a USB foot pedal's key, and keys the transceiver while it is pressed, either by
sending command texts to a rig-control server over TCP or through a rig-control
application's automation service on D-Bus.

The package also holds rigsim, a station simulator for trying Gorvik without a
rig.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_NAME gorvik)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GORVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GORVIK_HOMEPAGE}")
# The libraries the programs link come from dpkg-shlibdeps; Qt loads its platform plugins
# at run time, unseen by it: X11 and offscreen from qt6-qpa-plugins, Wayland from
# qt6-wayland on a session without XWayland. Qt's own translations (the standard
# buttons) come from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xchm, ser2net | socat")

include(CPack)
