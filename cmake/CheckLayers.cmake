# Fails when a source file includes a header of a layer above its own, when one mini-game's
# folder includes another's, when a layer other than the engine includes one of the engine's
# internal headers, or when stage code includes an engine backend.
# Run by ctest: cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# The allowed layers of each layer, its own included (the dependency direction of the build).
set(allowed_engine engine)
set(allowed_platform platform engine)
set(allowed_core core platform engine)
set(allowed_services services core platform engine)
set(allowed_kit kit services core platform engine)
set(allowed_minigames minigames kit services core engine)
set(allowed_online online kit services core platform engine)
set(allowed_ui ui online kit services core platform engine)
set(allowed_bot bot minigames kit ui online services core platform engine)
set(allowed_app app bot minigames kit ui online services core platform engine)
# The services server stands apart: it may share plain types with platform, nothing more.
set(allowed_server server platform)
set(layers engine platform core services kit minigames online ui bot app server)
# What the engine keeps to itself: its internal headers (src/engine/internal/) for every other
# layer, and its platform backends (src/engine/backend/) for the stage code (the program's own
# start-up opens them).

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[a-z]+/")
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
    string(REGEX MATCH "^src/minigames/(game[0-9]+)/" own_game "${rel}")
    set(own_game ${CMAKE_MATCH_1})
    foreach(line IN LISTS includes)
      string(REGEX MATCH "^#include \"([a-z]+)/([^\"]*)\"" _ "${line}")
      set(target ${CMAKE_MATCH_1})
      set(path ${CMAKE_MATCH_2})
      if(NOT target IN_LIST allowed_${layer})
        list(APPEND faults "${rel}: ${layer} includes ${target}/${path}")
      elseif(target STREQUAL "engine" AND NOT layer STREQUAL "engine" AND path MATCHES "^internal/")
        list(APPEND faults "${rel}: ${layer} includes the engine's own engine/${path}")
      elseif(layer MATCHES "^(minigames|kit)$" AND target STREQUAL "engine" AND path MATCHES "^backend/")
        list(APPEND faults "${rel}: ${layer} includes the engine backend engine/${path}")
      elseif(own_game AND target STREQUAL "minigames" AND NOT path MATCHES "^${own_game}/")
        list(APPEND faults "${rel}: ${own_game} includes another mini-game's minigames/${path}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "Every include follows the layer order")
