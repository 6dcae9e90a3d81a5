# Bakes one SVG into the game's pixel file at 1 pixel per SVG pixel: rsvg-convert draws a
# PNG, artpack packs it (src/engine/PixelFile.h). Run as
#   cmake -DRSVG=... -DARTPACK=... -DSVG=... -DPIX=... -P bake_svg.cmake
# Works on temporary files, so a failed bake never leaves a half-written file that a later
# build would take for up to date.
get_filename_component(out_dir "${PIX}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
if(NOT EXISTS "${SVG}")
  message(FATAL_ERROR "art: missing SVG source ${SVG}")
endif()
execute_process(
  COMMAND "${RSVG}" --format=png --zoom=1 --output "${PIX}.png.tmp" "${SVG}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  execute_process(
    COMMAND "${ARTPACK}" "${PIX}.png.tmp" "${PIX}.tmp"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
endif()
file(REMOVE "${PIX}.png.tmp")
if(NOT result EQUAL 0)
  file(REMOVE "${PIX}.tmp")
  message(FATAL_ERROR "art: cannot bake ${SVG}\n${errors}")
endif()
file(RENAME "${PIX}.tmp" "${PIX}")
