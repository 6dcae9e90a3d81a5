# Bakes one SVG into the game's pixel file at 1 pixel per SVG pixel: rsvg-convert draws a
# PNG, artpack packs it (src/engine/internal/PixelFile.h). An SVG whose canvas is HALF_SIZE_CANVAS
# ("1080x2340": a background filling the screen) is drawn at half size and marked so, and
# sprites made from it keep the canvas's size. An SVG whose root element carries
# data-slice="LEFT BOTTOM RIGHT TOP" (pixels) is a nine-slice picture: the border goes into
# the pixel file and the game draws it stretched with its corners kept. With QUANTIZE
# (pngquant) the PNG's colours are first reduced to a palette where that keeps the quality:
# the browser build's smaller download (docs/web.md); a picture pngquant cannot keep well
# enough stays as drawn. Run as
#   cmake -DRSVG=... -DARTPACK=... -DSVG=... -DPIX=... [-DHALF_SIZE_CANVAS=WxH] [-DQUANTIZE=pngquant]
#         -P bake_svg.cmake
# Works on temporary files, so a failed bake never leaves a half-written file that a later
# build would take for up to date.
get_filename_component(out_dir "${PIX}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
if(NOT EXISTS "${SVG}")
  message(FATAL_ERROR "art: missing SVG source ${SVG}")
endif()
set(zoom 1)
set(scale 1)
file(READ "${SVG}" head LIMIT 512)
if(HALF_SIZE_CANVAS MATCHES "^([0-9]+)x([0-9]+)$")
  if(head MATCHES "<svg[^>]* width=\"${CMAKE_MATCH_1}\" height=\"${CMAKE_MATCH_2}\"")
    set(zoom 0.5)
    set(scale 2)
  endif()
endif()
set(slice "")
if(head MATCHES "<svg[^>]* data-slice=\"([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)\"")
  set(slice ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
elseif(head MATCHES "<svg[^>]* data-slice=")
  message(FATAL_ERROR "art: ${SVG}: data-slice must be four whole numbers: left bottom right top")
endif()
execute_process(
  COMMAND "${RSVG}" --format=png --zoom=${zoom} --output "${PIX}.png.tmp" "${SVG}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(result EQUAL 0 AND QUANTIZE)
  # Exit 99: the quality floor cannot be met; the drawn PNG is kept.
  execute_process(
    COMMAND "${QUANTIZE}" --force --quality=65-95 --speed 3 --output "${PIX}.palette.tmp" "${PIX}.png.tmp"
    RESULT_VARIABLE quantized
    ERROR_VARIABLE errors)
  if(quantized EQUAL 0)
    file(RENAME "${PIX}.palette.tmp" "${PIX}.png.tmp")
  elseif(NOT quantized EQUAL 99)
    set(result ${quantized})
  endif()
  file(REMOVE "${PIX}.palette.tmp")
endif()
if(result EQUAL 0)
  execute_process(
    COMMAND "${ARTPACK}" "${PIX}.png.tmp" "${PIX}.tmp" ${scale} ${slice}
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
endif()
file(REMOVE "${PIX}.png.tmp")
if(NOT result EQUAL 0)
  file(REMOVE "${PIX}.tmp")
  message(FATAL_ERROR "art: cannot bake ${SVG}\n${errors}")
endif()
file(RENAME "${PIX}.tmp" "${PIX}")
