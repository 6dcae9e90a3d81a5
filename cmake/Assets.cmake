# Art and sound, baked at build time into ${MINIGAMES_ASSET_DIR}:
#   art/<resource path>.pix   from assets/art/<resource path>.svg (rsvg-convert 1:1, artpack)
#   sound/<clip name>.ogg     from assets/sound/<clip name>.snd   (tools/soundgen)
#   font/Quicksand-*.ttf      the fonts-quicksand faces, cut down to Latin-1 and the
#                             catalogues' glyphs (fontTools' subsetter)
#   lang/<code>.po            copied from assets/lang/ (docs/languages.md)
#   font/NanumSquareRound-*.ttf  the fonts-nanum faces, cut down to the glyphs the
#                             catalogues use (fontTools' subsetter, python3-fonttools)
#   font/Comfortaa-Regular.ttf   the fonts-comfortaa face, cut down to the scripts of players'
#                             names the other faces lack (docs/languages.md)
# The conventions (pixels per unit, pivot, UI reference units, loudness) are in docs/art.md.

# World sprites are authored and baked at 100 pixels per world unit, pivot at the centre.
set(MINIGAMES_ART_PPU 100)
# Backgrounds that fill the screen (the reference canvas) are baked at half size: a quarter
# of the memory and of the decoding, and at phone size the look is the same
# (docs/performance.md shows both).
set(MINIGAMES_ART_HALF_SIZE_CANVAS 1080x2340)
# The browser build packs what a host build baked (cmake/Web.cmake): its compiler makes
# WebAssembly, which cannot run the sound generator here.
if(EMSCRIPTEN)
  return()
endif()
set(MINIGAMES_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
# pngquant, for the browser build's bake (scripts/web sets it): the art's colours reduced to a
# palette before packing, a quarter off the download. The desktop keeps the art as drawn.
set(MINIGAMES_ART_QUANTIZE "" CACHE FILEPATH "pngquant to reduce the art's colours (the browser build's bake)")
set(MINIGAMES_FONT_SOURCE_DIR /usr/share/fonts/truetype/quicksand CACHE PATH
    "Folder holding the Quicksand TTF files (Debian package fonts-quicksand)")

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/setup does)")
endif()

# --- art ---------------------------------------------------------------------------
# The packer shares the pixel file's code with the engine. Optimised even in Debug builds:
# LZ4's tightest level is most of a clean build's baking.
add_executable(artpack ${CMAKE_SOURCE_DIR}/tools/artpack/main.cpp ${CMAKE_SOURCE_DIR}/src/engine/internal/PixelFile.cpp)
target_include_directories(artpack PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(artpack PRIVATE PNG::PNG PkgConfig::LZ4)
target_compile_options(artpack PRIVATE -O2)
set(_art_src ${CMAKE_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE MINIGAMES_ART_SOURCES CONFIGURE_DEPENDS ${_art_src}/*.svg)
set(_art_outputs "")
foreach(svg IN LISTS MINIGAMES_ART_SOURCES)
  file(RELATIVE_PATH rel ${_art_src} ${svg})
  string(REGEX REPLACE "\\.svg$" ".pix" rel_pix ${rel})
  set(pix ${MINIGAMES_ASSET_DIR}/art/${rel_pix})
  add_custom_command(
    OUTPUT ${pix}
    COMMAND ${CMAKE_COMMAND} -DRSVG=${RSVG_CONVERT} -DARTPACK=$<TARGET_FILE:artpack> -DSVG=${svg} -DPIX=${pix}
            -DHALF_SIZE_CANVAS=${MINIGAMES_ART_HALF_SIZE_CANVAS} -DQUANTIZE=${MINIGAMES_ART_QUANTIZE} -P ${CMAKE_SOURCE_DIR}/tools/bake_svg.cmake
    DEPENDS ${svg} artpack ${CMAKE_SOURCE_DIR}/tools/bake_svg.cmake
    COMMENT "Baking art ${rel}"
    VERBATIM)
  list(APPEND _art_outputs ${pix})
endforeach()

# --- sound -------------------------------------------------------------------------
file(GLOB _soundgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
list(FILTER _soundgen_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(soundgen_core STATIC ${_soundgen_sources})
target_include_directories(soundgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/soundgen)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
target_link_libraries(soundgen_core PUBLIC PkgConfig::VORBIS)
# Optimised even in Debug builds: the music is half a minute of synthesis on every clean build.
target_compile_options(soundgen_core PRIVATE -O2)
add_executable(soundgen ${CMAKE_SOURCE_DIR}/tools/soundgen/main.cpp)
target_link_libraries(soundgen PRIVATE soundgen_core)

# Every clip is baked as Ogg Vorbis: the music a tenth of its 16-bit WAV, the effects a sixth.
# The sound device streams the music as it plays and decodes the effects on a worker ahead of
# their first play (engine/internal/MixerAudioBackend.h), so none stalls a frame.
file(GLOB MINIGAMES_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.snd)
set(_sound_outputs "")
foreach(recipe IN LISTS MINIGAMES_SOUND_RECIPES)
  get_filename_component(clip ${recipe} NAME_WE)
  set(out ${MINIGAMES_ASSET_DIR}/sound/${clip}.ogg)
  # A WAV baked before would be found first (the game looks for .wav, then .ogg).
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINIGAMES_ASSET_DIR}/sound
    COMMAND ${CMAKE_COMMAND} -E rm -f ${MINIGAMES_ASSET_DIR}/sound/${clip}.wav
    COMMAND soundgen ${recipe} ${out}
    DEPENDS soundgen ${recipe}
    COMMENT "Synthesising sound ${clip}"
    VERBATIM)
  list(APPEND _sound_outputs ${out})
endforeach()

# --- font --------------------------------------------------------------------------
set(_font_outputs "")
# The desktop's SDL_ttf shapes text with HarfBuzz, which reads the fonts' layout tables (kerning
# among them); the browser's is built without it, and the tables are a third of a cut face there.
option(MINIGAMES_FONT_SHAPING "Keep the fonts' layout tables (a renderer that shapes text reads them)" ON)
set(_font_layout --layout-features=*)
if(NOT MINIGAMES_FONT_SHAPING)
  set(_font_layout --layout-features=)
endif()

# Debian's own Python, which python3-fonttools installs into (a private Python on the PATH may lack it).
find_program(MINIGAMES_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(PYTHON3 ${MINIGAMES_PYTHON3})
execute_process(COMMAND ${PYTHON3} -c "import fontTools.subset" RESULT_VARIABLE _no_fonttools
                OUTPUT_QUIET ERROR_QUIET)
if(NOT PYTHON3 OR _no_fonttools)
  message(FATAL_ERROR "fontTools not found: install python3-fonttools (scripts/setup does)")
endif()
file(GLOB MINIGAMES_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/*.po)

# Quicksand's files carry Latin Extended and Vietnamese the game's own texts never show: the cut
# keeps Latin-1, the common punctuation, the euro and the arrows, plus every glyph of every
# catalogue, without the hinting the game does not use (it draws unhinted, engine/internal/FontCache);
# a third of the files' size. Players' names in other letters are drawn in the fallback face
# below. Every cut keeps its replacement box (.notdef) drawn, for a character no face has.
set(_catalogue_texts "")
foreach(po IN LISTS MINIGAMES_LANGUAGE_FILES)
  list(APPEND _catalogue_texts --text-file=${po})
endforeach()
foreach(weight Regular Medium Bold)
  set(ttf ${MINIGAMES_FONT_SOURCE_DIR}/Quicksand-${weight}.ttf)
  if(NOT EXISTS ${ttf})
    message(FATAL_ERROR "Font ${ttf} not found: install fonts-quicksand (scripts/setup does)")
  endif()
  set(out ${MINIGAMES_ASSET_DIR}/font/Quicksand-${weight}.ttf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINIGAMES_ASSET_DIR}/font
    COMMAND ${PYTHON3} -m fontTools.subset ${ttf} --output-file=${out}
            --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2212
            ${_catalogue_texts} ${_font_layout} --no-hinting --notdef-outline
    DEPENDS ${ttf} ${MINIGAMES_LANGUAGE_FILES}
    COMMENT "Cutting Quicksand-${weight} down to Latin-1 and the catalogues' glyphs"
    VERBATIM)
  list(APPEND _font_outputs ${out})
endforeach()

# --- languages and the Korean font ---------------------------------------------------
set(_lang_outputs "")
foreach(po IN LISTS MINIGAMES_LANGUAGE_FILES)
  get_filename_component(name ${po} NAME)
  set(out ${MINIGAMES_ASSET_DIR}/lang/${name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${po} ${out} DEPENDS ${po} VERBATIM)
  list(APPEND _lang_outputs ${out})
endforeach()

set(MINIGAMES_NANUM_DIR /usr/share/fonts/truetype/nanum CACHE PATH
    "Folder holding NanumSquareRound (Debian package fonts-nanum)")
# The whole face holds 11 172 syllables; the game needs a few hundred. The cut keeps every
# glyph of the catalogues plus printable ASCII (numbers and names the game fills in), the
# letters a Korean keyboard shows while it composes a syllable (U+3131-3163), and the
# syllables of common Korean names (assets/lang/ko-names.txt): 317 of them cost 13 KB a face
# compressed, where the 2 350 of everyday Korean would cost 130 KB.
# Two cuts, R and B: Medium text is drawn in the Bold file (engine/internal/FontCache), not in a copy of it.
foreach(pair "Regular:R" "Bold:B")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 weight)
  list(GET pair 1 face)
  set(ttf ${MINIGAMES_NANUM_DIR}/NanumSquareRound${face}.ttf)
  if(NOT EXISTS ${ttf})
    message(FATAL_ERROR "Font ${ttf} not found: install fonts-nanum (scripts/setup does)")
  endif()
  set(out ${MINIGAMES_ASSET_DIR}/font/NanumSquareRound-${weight}.ttf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINIGAMES_ASSET_DIR}/font
    COMMAND ${PYTHON3} -m fontTools.subset ${ttf} --output-file=${out}
            --unicodes=U+0020-007E,U+00B7,U+2026,U+3131-3163 --text-file=${CMAKE_SOURCE_DIR}/assets/lang/ko.po
            --text-file=${CMAKE_SOURCE_DIR}/assets/lang/ko-names.txt ${_font_layout} --no-hinting --notdef-outline
    DEPENDS ${ttf} ${CMAKE_SOURCE_DIR}/assets/lang/ko.po ${CMAKE_SOURCE_DIR}/assets/lang/ko-names.txt
    COMMENT "Cutting NanumSquareRound-${weight} down to the catalogues' glyphs"
    VERBATIM)
  list(APPEND _font_outputs ${out})
endforeach()

# The fallback face of players' names (engine/internal/FontCache): Comfortaa's round letters sit
# beside Quicksand's. One weight, made bold by the renderer, and no layout tables (names in
# these letters are drawn unkerned): 29 KB of the browser's download, compressed.
set(MINIGAMES_FALLBACK_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf CACHE FILEPATH
    "The fallback face of players' names (Debian package fonts-comfortaa)")
if(NOT EXISTS ${MINIGAMES_FALLBACK_FONT})
  message(FATAL_ERROR "Font ${MINIGAMES_FALLBACK_FONT} not found: install fonts-comfortaa (scripts/setup does)")
endif()
set(out ${MINIGAMES_ASSET_DIR}/font/Comfortaa-Regular.ttf)
add_custom_command(OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MINIGAMES_ASSET_DIR}/font
  COMMAND ${PYTHON3} -m fontTools.subset ${MINIGAMES_FALLBACK_FONT} --output-file=${out}
          --unicodes=U+0020-024F,U+0370-03FF,U+0400-04FF,U+1E00-1EFF --layout-features= --no-hinting --notdef-outline
  DEPENDS ${MINIGAMES_FALLBACK_FONT}
  COMMENT "Cutting Comfortaa-Regular down to the letters of players' names"
  VERBATIM)
list(APPEND _font_outputs ${out})

add_custom_target(assets ALL DEPENDS ${_art_outputs} ${_sound_outputs} ${_font_outputs} ${_lang_outputs})

# The asset tests read WAV files and measure loudness with the generator's own code.
# tests/ is added after this file, so the link is made once the whole tree is read.
function(_minigames_link_asset_tests)
  if(TARGET assets_tests)
    target_link_libraries(assets_tests PRIVATE soundgen_core)
  endif()
endfunction()
cmake_language(DEFER CALL _minigames_link_asset_tests)

# A contact sheet of every baked sprite (not part of `all`):
#   cmake --build <dir> --target contact_sheet   ->  <dir>/contact_sheet.png
add_executable(contact_sheet_tool EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/contact_sheet/main.cpp
               ${CMAKE_SOURCE_DIR}/src/engine/internal/PixelFile.cpp)
target_include_directories(contact_sheet_tool PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(contact_sheet_tool PRIVATE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf PkgConfig::LZ4)
add_custom_target(contact_sheet
  COMMAND contact_sheet_tool ${MINIGAMES_ASSET_DIR}/art ${MINIGAMES_ASSET_DIR}/font/Quicksand-Bold.ttf
          ${CMAKE_BINARY_DIR}/contact_sheet.png
  DEPENDS assets
  COMMENT "Writing contact_sheet.png"
  VERBATIM)
