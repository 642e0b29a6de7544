# Installing as the distribution installs a game: the programs in games/, what the game and the server
# share in share/quenzy/ (where they look when they have no build tree beside them), the desktop's entry,
# icons and metadata where menus and software centres find them, and a manual page for each program.
# scripts/package.sh makes three Debian packages of it: quenzy (the game), quenzy-server (the stand-in
# server, with its systemd unit) and quenzy-data (what both read), each with its debugging symbols.

include(GNUInstallDirs)

set(QUENZY_APP_ID com.orvalt.Quenzy)
set(QUENZY_SHARED "${CMAKE_INSTALL_DATADIR}/quenzy")
set(QUENZY_GAMES_DIR games)
set(QUENZY_MAINTAINER "The Orvalt Quenzy developers <quenzy@orvalt.example>")
# Where fonts-liberation2 keeps the fonts that the game reads rather than copies of its own.
set(QUENZY_SYSTEM_FONTS /usr/share/fonts/truetype/liberation2)

# The changelog names the version that is packaged.
file(STRINGS packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^quenzy \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with '${newest}', not with version ${PROJECT_VERSION}")
endif()

# The compressed files that the packages carry: the changelog, and a manual page made from each program's
# own --help and --version, so that the two cannot disagree.
set(packaged "${PROJECT_BINARY_DIR}/packaged")
add_custom_command(OUTPUT "${packaged}/changelog.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${packaged}"
    COMMAND gzip -9n < "${PROJECT_SOURCE_DIR}/packaging/changelog" > "${packaged}/changelog.gz"
    DEPENDS packaging/changelog
    VERBATIM)
set(packaged_files "${packaged}/changelog.gz")
find_program(HELP2MAN help2man)
if(HELP2MAN)
    set(programs quenzy quenzy-server)
    set(summaries "eight slot machines, played for credits" "the stand-in game server of Orvalt Quenzy")
    foreach(program summary IN ZIP_LISTS programs summaries)
        add_custom_command(OUTPUT "${packaged}/${program}.6.gz"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${packaged}"
            COMMAND sh -c "\"$1\" --no-info --section=6 --source='Orvalt Quenzy ${PROJECT_VERSION}' --manual=Games --name=\"$2\" \"$3\" | gzip -9n > \"$4\""
                    sh "${HELP2MAN}" "${summary}" "$<TARGET_FILE:${program}>" "${packaged}/${program}.6.gz"
            DEPENDS ${program}
            COMMENT "Writing the manual page of ${program}"
            VERBATIM)
        list(APPEND packaged_files "${packaged}/${program}.6.gz")
    endforeach()
    install(FILES "${packaged}/quenzy.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT game)
    install(FILES "${packaged}/quenzy-server.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT server)
endif()
add_custom_target(packaged-docs ALL DEPENDS ${packaged_files})

# Each package's documentation folder holds its copyright and its changelog.
set(components game server data)
set(packages quenzy quenzy-server quenzy-data)
foreach(component package IN ZIP_LISTS components packages)
    install(FILES packaging/copyright "${packaged}/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${component})
endforeach()

# The game
install(TARGETS quenzy RUNTIME DESTINATION "${QUENZY_GAMES_DIR}" COMPONENT game)
install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" COMPONENT game)
install(FILES "desktop/${QUENZY_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
        COMPONENT game)
install(FILES "desktop/${QUENZY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        COMPONENT game)
install(FILES packaging/README.md NOTICES.md quenzy.example.conf DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quenzy"
        COMPONENT game)

# The stand-in server. Its unit goes where the distribution keeps units, below / rather than below /usr;
# into any other prefix, below that prefix, and names the program and its documentation there.
install(TARGETS quenzy-server RUNTIME DESTINATION "${QUENZY_GAMES_DIR}" COMPONENT server)
install(FILES docs/game-server.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quenzy-server" RENAME README.md
        COMPONENT server)
install(CODE "set(QUENZY_SOURCE \"${PROJECT_SOURCE_DIR}\")" COMPONENT server)
install(CODE [[
    set(units "${CMAKE_INSTALL_PREFIX}/lib/systemd/system")
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(units /lib/systemd/system)
    endif()
    file(READ "${QUENZY_SOURCE}/packaging/quenzy-server.service" unit)
    foreach(folder IN ITEMS games share)
        string(REPLACE "/usr/${folder}/" "${CMAKE_INSTALL_PREFIX}/${folder}/" unit "${unit}")
    endforeach()
    message(STATUS "Installing: $ENV{DESTDIR}${units}/quenzy-server.service")
    file(WRITE "$ENV{DESTDIR}${units}/quenzy-server.service" "${unit}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${units}/quenzy-server.service")
]] COMPONENT server)

# What both read. The fonts that fonts-liberation2 ships are links to its files: relative ones in the
# package, whose prefix is the system's own, absolute ones in any other prefix.
install(DIRECTORY "${PROJECT_BINARY_DIR}/resources/" DESTINATION "${QUENZY_SHARED}/resources" COMPONENT data
        PATTERN "Liberation*.ttf" EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/content/" DESTINATION "${QUENZY_SHARED}/content" COMPONENT data)
install(CODE "set(QUENZY_SYSTEM_FONTS \"${QUENZY_SYSTEM_FONTS}\")
    set(QUENZY_SHARED \"${QUENZY_SHARED}\")" COMPONENT data)
install(CODE [[
    set(fonts "${CMAKE_INSTALL_PREFIX}/${QUENZY_SHARED}/resources/fonts")
    foreach(font IN ITEMS LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
        set(target "${QUENZY_SYSTEM_FONTS}/${font}")
        if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
            file(RELATIVE_PATH target "${fonts}" "${target}")
        endif()
        message(STATUS "Linking: $ENV{DESTDIR}${fonts}/${font} -> ${target}")
        file(CREATE_LINK "${target}" "$ENV{DESTDIR}${fonts}/${font}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${fonts}/${font}")
    endforeach()
]] COMPONENT data)

# A package is made from a build whose programs are already built; it does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenzy)
set(CPACK_PACKAGE_VENDOR Orvalt)
set(CPACK_PACKAGE_CONTACT "${QUENZY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUENZY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the programs link come from dpkg-shlibdeps; the debugging symbols go into a
# -dbgsym package beside each package with programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(data_dependency "quenzy-data (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quenzy)
# The game loads these two at run time.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${data_dependency}, libgl1-mesa-dri, xdg-utils")
# The message box that tells why the game could not start writes with the X server's own fonts.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xfonts-base")
string(CONCAT CPACK_COMPONENT_GAME_DESCRIPTION
    "Eight slot machines, played for credits\n"
    "A casino of eight video slots, played for credits that have no value outside\n"
    "the game, with a lobby, free credits every four hours, vouchers and a shop of\n"
    "credit packs. It plays against a stand-in game server of its own, or against\n"
    "one on the network.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quenzy-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "${data_dependency}")
string(CONCAT CPACK_COMPONENT_SERVER_DESCRIPTION
    "Stand-in game server of Orvalt Quenzy\n"
    "Serves the titles' content to the players of Orvalt Quenzy on a network, and\n"
    "keeps their leaderboard, vouchers, promotions, statistics and error reports.\n"
    "It comes with a systemd unit, which is not enabled until it is given a\n"
    "credential.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME quenzy-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# Its links lead to that package's fonts.
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DEBUGINFO_PACKAGE OFF)
string(CONCAT CPACK_COMPONENT_DATA_DESCRIPTION
    "Pictures, sounds and titles of Orvalt Quenzy\n"
    "The pictures, sounds, fonts and maps of Orvalt Quenzy, and the content of\n"
    "the titles that its game server hands out. The game and its stand-in game\n"
    "server both read them.")
include(CPack)
