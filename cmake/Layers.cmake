# A layer is every .cpp below src/<name>/, built as one static library named <name> (or
# TARGET, where the folder's name is taken: the program itself is "minigames"), less the
# EXCLUDE files (a program's main.cpp that lives in its layer's folder). A STANDALONE layer
# is left out of MINIGAMES_LAYERS, the list the game's program, tests and benchmarks link.
# Headers are included as "<layer>/File.h" from src/. A layer without sources, or a dependency
# that is not a target, is a configure error: skipping either would build a program that
# silently lacks a part. cmake/CheckLayers.cmake (run by ctest) checks the include direction.
set(MINIGAMES_LAYERS "")

function(minigames_layer name)
  cmake_parse_arguments(L "STANDALONE" "TARGET" "DEPS;EXCLUDE" ${ARGN})
  set(target ${name})
  if(L_TARGET)
    set(target ${L_TARGET})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(x IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${name}/${x})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "Layer '${name}' has no sources under src/${name}/")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(d IN LISTS L_DEPS)
    if(NOT TARGET ${d})
      message(FATAL_ERROR "Layer '${name}' depends on '${d}', which is not a target")
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${L_DEPS})
  if(NOT L_STANDALONE)
    set(MINIGAMES_LAYERS ${MINIGAMES_LAYERS} ${target} PARENT_SCOPE)
  endif()
endfunction()
