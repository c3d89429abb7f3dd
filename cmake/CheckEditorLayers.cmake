# The test editor_layers: every #include "..." line of the editor's areas is
# looked up in the area that holds the header, and an include of a header
# of the same level or a higher one (EditorLayers.cmake) fails the test with
# the list "area -> area: file includes header".
#   cmake -DEDITOR_DIR=<source>/editor -P CheckEditorLayers.cmake
include(${EDITOR_DIR}/EditorLayers.cmake)

set(rank 0)
set(areas "")
foreach(level ${QN_EDITOR_LEVELS})
  string(REPLACE " " ";" level_areas "${level}")
  foreach(area ${level_areas})
    set(rank_${area} ${rank})
    list(APPEND areas ${area})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# Where each header lives: by its path below its area and by its name.
foreach(area ${areas})
  file(GLOB_RECURSE headers RELATIVE ${EDITOR_DIR}/${area} ${EDITOR_DIR}/${area}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    set(area_of_${header} ${area})
    set(area_of_${name} ${area})
  endforeach()
endforeach()

set(upward "")
foreach(area ${areas})
  file(GLOB_RECURSE sources RELATIVE ${EDITOR_DIR} ${EDITOR_DIR}/${area}/*.h ${EDITOR_DIR}/${area}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${EDITOR_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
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
message(STATUS "The #include lines of the editor's areas follow the layer order.")
