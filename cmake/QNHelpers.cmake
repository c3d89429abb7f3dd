# qn_add_area(<target> <dir> [LIBS ...])
# One static library per source area. Sources are globbed so that adding a
# class pair needs no CMake edit; .ui forms are looked up in editor/forms.
function(qn_add_area target dir)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  if(NOT srcs)
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${dir})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  set_target_properties(${target} PROPERTIES
      UNITY_BUILD ${QN_UNITY_BUILD}
      UNITY_BUILD_BATCH_SIZE 12
      AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/editor/forms)
  target_precompile_headers(${target} PRIVATE <QtCore> <QtGui> <QtWidgets>)
endfunction()

# qn_add_test(<name> <source> LIBS ...): one Qt Test executable, run by CTest
# headless and bounded in time.
function(qn_add_test name src)
  cmake_parse_arguments(A "" "TIMEOUT" "LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt5::Test)
  # tests may look at a dialog's generated form
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/editor/forms)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
