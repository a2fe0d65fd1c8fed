# Everything comes from Debian 12 through tools/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(BSON REQUIRED IMPORTED_TARGET libbson-1.0)

# One precompiled header serves every target, so all of them are compiled with the same flags.
include_directories(SYSTEM ${SDL_INCLUDE_DIRS} ${FREETYPE_INCLUDE_DIRS} ${BSON_INCLUDE_DIRS})
add_compile_definitions(_REENTRANT FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

set(FONT_FILES
  /usr/share/fonts/truetype/manrope/Manrope-Bold.ttf
  /usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf)
