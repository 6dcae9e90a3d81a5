# Bakes one SVG into a PNG at 1 pixel per SVG pixel. Run as
#   cmake -DRSVG=... -DSVG=... -DPNG=... -P bake_svg.cmake
# Writes to a temporary file first, so a failed bake never leaves a half-written PNG
# that a later build would take for up to date.
get_filename_component(out_dir "${PNG}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
if(NOT EXISTS "${SVG}")
  message(FATAL_ERROR "art: missing SVG source ${SVG}")
endif()
execute_process(
  COMMAND "${RSVG}" --format=png --zoom=1 --output "${PNG}.tmp" "${SVG}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${PNG}.tmp")
  message(FATAL_ERROR "art: cannot bake ${SVG}\n${errors}")
endif()
file(RENAME "${PNG}.tmp" "${PNG}")
