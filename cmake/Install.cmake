# Installing with the usual layout: the game and the stand-in server in bin/, what ships with the game in
# share/quenzy/ (where the game looks when it has no build tree beside it), and the desktop's entry, icons
# and metadata where menus and software centres find them. scripts/package.sh makes a Debian package of it.

set(CMAKE_INSTALL_DOCDIR "share/doc/quenzy" CACHE PATH "")
include(GNUInstallDirs)

set(QUENZY_APP_ID com.orvalt.Quenzy)
set(QUENZY_SHARED "${CMAKE_INSTALL_DATADIR}/quenzy")

install(TARGETS quenzy quenzy-server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/resources/" DESTINATION "${QUENZY_SHARED}/resources")
install(DIRECTORY "${PROJECT_BINARY_DIR}/content/" DESTINATION "${QUENZY_SHARED}/content")
install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "desktop/${QUENZY_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "desktop/${QUENZY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES README.md NOTICES.md quenzy.example.conf DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# A package is made from a build whose game is already built; it does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenzy)
set(CPACK_PACKAGE_VENDOR Orvalt)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Eight slot machines, played for credits")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A casino of eight video slots, played for credits that have no value outside the game, with a lobby, "
    "free credits every four hours, vouchers and a shop of credit packs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvalt Quenzy developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the programs link come from dpkg-shlibdeps; these two are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, xdg-utils")
# The message box that tells why the game could not start writes with the X server's own fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
