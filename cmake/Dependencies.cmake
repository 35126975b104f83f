# Everything comes from Debian packages (scripts/setup.sh installs them).
find_package(RapidJSON REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)

# rapidjson's config exports only a variable; wrap it in an interface target.
if(NOT TARGET rapidjson)
  add_library(rapidjson INTERFACE)
  target_include_directories(rapidjson SYSTEM INTERFACE ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
endif()

# stb is header-only here (stb_image for picture sizes).
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb_headers INTERFACE)
target_include_directories(stb_headers SYSTEM INTERFACE ${STB_INCLUDE_DIR})

# The drawing backend (window and PNG snapshots) needs SDL2 with SDL2_image and SDL2_ttf. It is
# optional: without them the engine builds with the headless null renderer only.
option(KIVOTRA_DRAWING "Build the SDL2 drawing backend when SDL2 is available" ON)
set(KIVOTRA_HAS_DRAWING OFF)
if(KIVOTRA_DRAWING)
  pkg_check_modules(SDL2 IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
  if(SDL2_FOUND)
    set(KIVOTRA_HAS_DRAWING ON)
  else()
    message(STATUS "SDL2, SDL2_image or SDL2_ttf not found: building without the drawing backend")
  endif()
endif()
