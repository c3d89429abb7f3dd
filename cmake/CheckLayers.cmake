# The tests editor_layers and panel_layers: every #include "..." line of a
# program's areas is looked up in the area that holds the header, and an
# include of a header of the same level or a higher one (the levels file,
# lowest level first) fails the test with the list "area -> area: file
# includes header".
#   cmake -DAREAS_DIR=<source>/editor -DLEVELS_FILE=<source>/editor/EditorLayers.cmake
#         -DLEVELS_VAR=QN_EDITOR_LEVELS -P CheckLayers.cmake
include(${LEVELS_FILE})

set(rank 0)
set(areas "")
foreach(level ${${LEVELS_VAR}})
  string(REPLACE " " ";" level_areas "${level}")
  foreach(area ${level_areas})
    set(rank_${area} ${rank})
    list(APPEND areas ${area})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# Where each header lives: by its path below its area and by its name.
foreach(area ${areas})
  file(GLOB_RECURSE headers RELATIVE ${AREAS_DIR}/${area} ${AREAS_DIR}/${area}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    set(area_of_${header} ${area})
    set(area_of_${name} ${area})
  endforeach()
endforeach()

set(upward "")
foreach(area ${areas})
  file(GLOB_RECURSE sources RELATIVE ${AREAS_DIR} ${AREAS_DIR}/${area}/*.h ${AREAS_DIR}/${area}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${AREAS_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      get_filename_component(name ${header} NAME)
      set(other "${area_of_${header}}")
      if(NOT other)
        set(other "${area_of_${name}}")
      endif()
      if(other AND NOT other STREQUAL area AND NOT rank_${other} LESS rank_${area})
        list(APPEND upward "${area} -> ${other}: ${source} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(upward)
  string(REPLACE ";" "\n  " text "${upward}")
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "The #include lines of the areas of ${AREAS_DIR} follow the layer order.")
