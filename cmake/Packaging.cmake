# Installing and packing: `cmake --install` puts the program in bin/ and its data in
# share/compendium/ (where the program looks first, beside bin/); `cpack` packs the same tree as a
# Debian package.

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/compendium)

set(CPACK_PACKAGE_NAME compendium)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Puzzle Compendium")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Five puzzle games in one app: Parking Jam, Lot Management, Parking Order, Tile Match and Water Sort")
set(CPACK_PACKAGE_DESCRIPTION
    "A mode-select hub opens five puzzle games, with saved progress, simulated ads, consent and analytics. It runs in a window with mouse or touch, and headless for automation.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Puzzle Compendium developers <compendium@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/compendium")
# The shared libraries the program links (SDL2 and its ttf, mixer and image libraries, Bullet,
# libcrypto, SQLite, the C++ runtime) are found by dpkg-shlibdeps with their minimum versions;
# the fonts are files opened at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

include(CPack)
