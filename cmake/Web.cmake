# The browser build (emcmake, from scripts/web). The libraries come from Debian's source
# packages, built by scripts/web into MINIGAMES_WEB_PREFIX; here they become the same
# targets find_package gives the desktop build, each linked by its full .a path (a bare
# -lSDL2 would switch on emscripten's SDL port, which downloads). The art and sound come
# baked by a host build (MINIGAMES_PREBAKED_ASSETS) and are packed into the site's data file.
# The site lands in ${CMAKE_BINARY_DIR}/site: the page, its script, minigames.{js,wasm,data},
# the manifest, the icons and the service worker.
if(NOT MINIGAMES_WEB_PREFIX OR NOT EXISTS ${MINIGAMES_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "MINIGAMES_WEB_PREFIX must be the libraries scripts/web builds")
endif()
if(NOT MINIGAMES_PREBAKED_ASSETS OR NOT EXISTS ${MINIGAMES_PREBAKED_ASSETS}/font)
  message(FATAL_ERROR "MINIGAMES_PREBAKED_ASSETS must be a host build's baked assets folder")
endif()
set(_web_lib ${MINIGAMES_WEB_PREFIX}/lib)
set(_web_include ${MINIGAMES_WEB_PREFIX}/include)

function(_web_target name)
  cmake_parse_arguments(T "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${T_LIBS}"
                        INTERFACE_INCLUDE_DIRECTORIES "${_web_include};${T_INCLUDES}"
                        INTERFACE_COMPILE_OPTIONS "${T_OPTIONS}")
endfunction()

# Threads: the software renderer draws in bands on a few workers.
_web_target(Threads::Threads OPTIONS -pthread LIBS -pthread)
_web_target(SDL2::SDL2 LIBS ${_web_lib}/libSDL2.a Threads::Threads INCLUDES ${_web_include}/SDL2)
_web_target(SDL2_image::SDL2_image LIBS ${_web_lib}/libSDL2_image.a SDL2::SDL2)
_web_target(SDL2_ttf::SDL2_ttf LIBS ${_web_lib}/libSDL2_ttf.a ${_web_lib}/libfreetype.a ${_web_lib}/libz.a SDL2::SDL2)
# Ogg Vorbis, as the desktop's pkg-config names it; SDL_mixer decodes Ogg through it too.
_web_target(PkgConfig::VORBIS LIBS ${_web_lib}/libvorbisfile.a ${_web_lib}/libvorbis.a ${_web_lib}/libogg.a)
_web_target(SDL2_mixer::SDL2_mixer LIBS ${_web_lib}/libSDL2_mixer.a SDL2::SDL2 PkgConfig::VORBIS)
_web_target(box2d::box2d LIBS ${_web_lib}/libbox2d.a)
_web_target(PkgConfig::LZ4 LIBS ${_web_lib}/liblz4.a)  # the art's pixel files
_web_target(OpenSSL::Crypto LIBS ${_web_lib}/libcrypto.a)
_web_target(nlohmann_json::nlohmann_json)

# The toolchain's missing library parts (src/engine/internal/StdCompat.h), in every file.
# clang 14 finds the coroutine types in std::experimental and says so on every use, and takes
# a routine that starts itself again after a wait for an endless recursion.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/engine/internal/StdCompat.h"
                    -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
# A routine that resumes another (Routine's symmetric transfer) is a tail call: WebAssembly's
# tail calls (Chrome 112, Firefox 121, Safari 18.2 and later) keep a long chain off the stack.
add_compile_options(-pthread -mtail-call)
add_link_options(-pthread -mtail-call)

# Inside the page the assets live at /assets of emscripten's file system.
set(MINIGAMES_ASSET_DIR /assets)
set(MINIGAMES_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
# The service worker's template (the build writes in its version) and the home-screen icon's
# character, drawn on the menu's sky.
set(_web_worker ${CMAKE_SOURCE_DIR}/web/sw.js)
set(_web_icon_art ${CMAKE_SOURCE_DIR}/assets/art/Character/Fippa/Happy.svg)
find_program(_web_python python3 REQUIRED)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-library-functions.json CONTENT [=[["$autoResumeAudioContext", "$dynCall"]]=])

# Threads are started before the first frame: a worker the pool had to make while the main
# thread waits for it would never start (the browser starts it only between frames).
set(MINIGAMES_WEB_THREADS 4)
set(MINIGAMES_WEB_LINK_OPTIONS
  -sPTHREAD_POOL_SIZE=${MINIGAMES_WEB_THREADS}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The page's questions (src/app/BrowserHooks.cpp) and its text field's way in
  # (src/engine/backend/SdlPlatform.cpp), named so the link keeps them.
  "SHELL:-sEXPORTED_FUNCTIONS=['_main','_minigames_scene','_minigames_locate','_minigames_music_playing','_minigames_text','_minigames_keyboard_opens_at','_minigames_keyboard_text','_minigames_keyboard_composing','_minigames_keyboard_key']"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','ccall']"
  # SDL's audio resumes the browser's audio context on the first touch, as browsers require.
  # The names start with '$', which the link script would double: they come from a file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
  "SHELL:--preload-file ${MINIGAMES_PREBAKED_ASSETS}@/assets")

# Once the program's target exists: its options, the packed assets as link inputs, the page
# (web/) copied beside it whenever it changes, the home-screen icons drawn from the game's art,
# and last the service worker stamped with the version of everything else (target web_site).
function(_minigames_web_program)
  set_target_properties(minigames PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${MINIGAMES_WEB_SITE_DIR})
  target_link_options(minigames PRIVATE ${MINIGAMES_WEB_LINK_OPTIONS})
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${MINIGAMES_PREBAKED_ASSETS}/*)
  set_property(TARGET minigames APPEND PROPERTY LINK_DEPENDS ${_assets})
  file(GLOB _page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  list(REMOVE_ITEM _page ${_web_worker})
  set(_site_files "")
  foreach(source IN LISTS _page)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${MINIGAMES_WEB_SITE_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${MINIGAMES_WEB_SITE_DIR}/${name}
      DEPENDS ${source} VERBATIM)
    list(APPEND _site_files ${MINIGAMES_WEB_SITE_DIR}/${name})
  endforeach()
  set(_icons ${MINIGAMES_WEB_SITE_DIR}/icon-192.png ${MINIGAMES_WEB_SITE_DIR}/icon-512.png
             ${MINIGAMES_WEB_SITE_DIR}/apple-touch-icon.png)  # tools/web/make_icons.py's SIZES
  add_custom_command(OUTPUT ${_icons}
    COMMAND ${_web_python} ${CMAKE_SOURCE_DIR}/tools/web/make_icons.py ${_web_icon_art} ${MINIGAMES_WEB_SITE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/make_icons.py ${_web_icon_art} VERBATIM)
  add_custom_command(OUTPUT ${MINIGAMES_WEB_SITE_DIR}/sw.js
    COMMAND ${_web_python} ${CMAKE_SOURCE_DIR}/tools/web/stamp_site.py ${MINIGAMES_WEB_SITE_DIR} ${_web_worker}
    DEPENDS minigames ${_site_files} ${_icons} ${_web_worker} ${CMAKE_SOURCE_DIR}/tools/web/stamp_site.py VERBATIM)
  add_custom_target(web_site ALL DEPENDS ${MINIGAMES_WEB_SITE_DIR}/sw.js)
endfunction()
cmake_language(DEFER CALL _minigames_web_program)
