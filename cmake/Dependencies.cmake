find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost REQUIRED COMPONENTS stacktrace_backtrace)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(litehtml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libmpg123)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET librsvg-2.0 cairo harfbuzz)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(Deflate REQUIRED IMPORTED_TARGET libdeflate)

find_library(LAME_LIBRARY mp3lame REQUIRED)

# What only the tests, the developer tools and the bench need; a player's build goes without.
if(QUENZY_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
endif()
