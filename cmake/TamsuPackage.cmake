# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` puts under
# /usr into tamsu_VERSION_ARCH.deb. Its dependencies are found by dpkg-shlibdeps from the
# libraries the programs link; the fonts that the windows' designs are measured in are only
# recommended, since no library names them.
set(TAMSU_PACKAGE_MAINTAINER "the tamsu developers <tamsu@invalid>"
    CACHE STRING "The Maintainer line of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamsu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the tamsu developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculation tools for rock-mechanics laboratories")
set(CPACK_PACKAGE_DESCRIPTION
    "A launcher opens each tool in a window of its own: plane and three-dimensional stress \
with Mohr circles and a stereographic plot, uniaxial and triaxial compression test reduction, \
least-squares and reduced-major-axis regression, a viewer of finite-element results, and \
Mohr-Coulomb and Hoek-Brown envelopes. tamsu-cli runs the same tools without windows, for \
batch work and scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAMSU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-ipafont-gothic")
include(CPack)
