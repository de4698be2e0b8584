# Every third-party library the project uses, from Debian's packages; only src/platform includes their headers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Musics are decoded while they play.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(OpenSSL REQUIRED)
# Beast and Asio for the game server's rooms (header-only).
find_package(Boost 1.74 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

add_library(zarrow_thirdparty INTERFACE)
add_library(zarrow::thirdparty ALIAS zarrow_thirdparty)
target_link_libraries(zarrow_thirdparty INTERFACE
  PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_MIXER PkgConfig::MPG123 PkgConfig::PUGIXML PkgConfig::CURL
  PkgConfig::SQLITE3 PkgConfig::SODIUM PkgConfig::PNG PkgConfig::DEFLATE PkgConfig::JPEG PkgConfig::FREETYPE OpenSSL::SSL OpenSSL::Crypto Boost::headers
  nlohmann_json::nlohmann_json Threads::Threads)

# Content tools only (tools/, never the game): SVG rasterising, font baking and MP3 encoding.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_path(MP3LAME_INCLUDE_DIR lame/lame.h REQUIRED)
find_library(MP3LAME_LIBRARY mp3lame REQUIRED)

# The HTTP test server of the platform's tests.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

if(ZARROW_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ZARROW_BENCH)
  find_package(benchmark REQUIRED)
endif()
