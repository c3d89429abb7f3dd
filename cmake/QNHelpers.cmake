# qn_add_pch(<target> LIBS ... HEADERS ...): a precompiled header built once
# and reused (REUSE_FROM) by every target of its kind: qn_pch by the
# libraries, qn_pch_tests by the test support, QN_TEST_PROGRAM_PCH by the
# test programs. The compiler takes it only where the macros it was made
# with are defined the same way (the Qt modules' QT_*_LIB, __OPTIMIZE__), so
# a target reuses it only when it links at least its Qt modules and is
# optimised alike; otherwise -Winvalid-pch says "not used".
function(qn_add_pch target)
  cmake_parse_arguments(A "" "" "LIBS;HEADERS" ${ARGN})
  set(src ${CMAKE_BINARY_DIR}/pch/${target}.cpp)
  file(WRITE ${src}.in "// The unit that makes the precompiled header.\n")
  configure_file(${src}.in ${src} COPYONLY)
  add_library(${target} STATIC ${src})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE ${A_LIBS})
  target_precompile_headers(${target} PRIVATE ${A_HEADERS})
  set_target_properties(${target} PROPERTIES QN_PCH_LIBS "${A_LIBS}")
  # When its list of headers changes, CMake writes the header anew but keeps
  # the old file's time: the build would take the precompiled header made
  # from the old list as up to date, and the compiler then refuses it in
  # every unit ("has been modified since the precompiled header was built").
  # Such a header goes here, and the build makes it again.
  # (A folder that has no note of the list yet may hold such a header too.)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/pch/${target}.headers)
  set(made_from "")
  if(EXISTS ${list_file})
    file(READ ${list_file} made_from)
  endif()
  if(NOT made_from STREQUAL "${A_HEADERS}")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    file(REMOVE ${dir}/cmake_pch.hxx.gch ${dir}/cmake_pch.hxx.pch)
    file(WRITE ${list_file} "${A_HEADERS}")
  endif()
endfunction()

# qn_reuse_pch(<target> <pch>): a target of ours that links fewer Qt modules
# than the precompiled header <pch> was made for takes it all the same,
# with those modules' compile definitions and include folders (not their
# libraries). The compiler refuses a header made with a module's QT_*_LIB
# where that macro is not defined, and such a unit parsed every Qt header it
# includes again: a small program, the test runner or the test peers took
# 2-6 s instead of 1-3.
function(qn_reuse_pch target pch)
  get_target_property(libs ${pch} QN_PCH_LIBS)
  foreach(lib ${libs})
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# qn_included_headers(<out-var> <name-regex> DIRS <dir>...): the names of
# the headers that the .cpp and .h files below the folders include by
# <name>, where the name matches the regex: each once, in name order.
function(qn_included_headers out pattern)
  cmake_parse_arguments(A "" "" "DIRS" ${ARGN})
  set(globs "")
  foreach(dir ${A_DIRS})
    list(APPEND globs ${dir}/*.cpp ${dir}/*.h)
  endforeach()
  file(GLOB_RECURSE files ${globs})
  set(names "")
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include <${pattern}>")
    list(APPEND names ${lines})
  endforeach()
  list(TRANSFORM names REPLACE "^#include <(${pattern})>.*$" "\\1")
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# qn_used_qt_headers(<out-var> DIRS <dir>... MODULES <Qt5::Module>...): the
# Qt headers of the given modules that the code below the folders includes
# (<QString>, <QtTest> ...), in name order: what a precompiled header of
# that code holds. A precompiled header of the whole modules (<QtCore>,
# <QtGui>, <QtWidgets>) was a third larger with what no file includes
# (QtGui's OpenGL functions, widgets nobody uses), and the compiler loads it,
# in time that grows with its size, for every unit that uses it. A header
# that a file starts to include later is read by that file's unit until the
# next configure puts it in.
function(qn_used_qt_headers out)
  cmake_parse_arguments(A "" "" "DIRS;MODULES" ${ARGN})
  qn_included_headers(names "Q[A-Za-z]+" DIRS ${A_DIRS})
  set(module_dirs "")
  foreach(module ${A_MODULES})
    get_target_property(dirs ${module} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND module_dirs ${dirs})
  endforeach()
  set(headers "")
  foreach(name ${names})
    foreach(dir ${module_dirs})
      if(EXISTS ${dir}/${name} AND NOT IS_DIRECTORY ${dir}/${name})
        list(APPEND headers <${name}>)
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# qn_unity(<target>): the library compiled as unity sources of 32 files
# each (QN_LIB_UNITY_BATCH), so that the headers its files share are read,
# and the PCH loaded, once per batch instead of once per file. Each unit
# costs the compiler about a second before its first line of its own: the
# templates that the PCH's headers use are made again at the end of every
# unit. Batches of 32 compile the libraries with 42 units fewer than
# batches of 12, in 8 % less processor time.
if(NOT DEFINED QN_LIB_UNITY_BATCH)
  set(QN_LIB_UNITY_BATCH 32)
endif()
# Where QN_UNITY_MOCS is on (the editor's folder), the automatic moc's unit
# (mocs_compilation.cpp: the moc output of every header of the library) is
# compiled as the last file of the unity sources rather than on its own,
# where it paid a unit's set-up again (about a second a library). The
# panel's libraries keep it apart: with it in their unity sources their code
# came out placed otherwise, and the 300-object frame change of the panel's
# benchmark ran some 5 % slower against its plain widgets.
function(qn_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QN_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${QN_LIB_UNITY_BATCH})
  get_target_property(automoc ${target} AUTOMOC)
  if(QN_UNITY_BUILD AND QN_UNITY_MOCS AND automoc)
    set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
    set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
    set(src ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen_mocs.cpp)
    file(WRITE ${src}.in "// The automatic moc's output, in the unity sources (qn_unity).\n#include \"${mocs}\"\n")
    configure_file(${src}.in ${src} COPYONLY)
    target_sources(${target} PRIVATE ${src})
  endif()
endfunction()

# qn_forms(<target> <source>...): the editor's forms (editor/forms/<name>.ui)
# that the sources include as "ui_<name>.h", each made by uic in a build step
# of its own into <target>_forms, a folder the target and its users include.
# The automatic uic wrote them inside the target's automatic moc step, which
# does not name them as its outputs: Ninja had judged the objects that include
# a changed form up to date before the step rewrote its header, so a build
# after a form changed compiled none of them, and only the next build did.
set(QN_FORMS_DIR ${PROJECT_SOURCE_DIR}/editor/forms)
function(qn_forms target)
  set_target_properties(${target} PROPERTIES AUTOUIC OFF)
  set(names "")
  foreach(src ${ARGN})
    if(src MATCHES "\\.(cpp|h)$")
      file(STRINGS ${src} lines REGEX "^#include \"ui_[A-Za-z0-9_]+\\.h\"")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"ui_([A-Za-z0-9_]+)\\.h\".*" "\\1" name "${line}")
        list(APPEND names ${name})
      endforeach()
    endif()
  endforeach()
  if(NOT names)
    return()
  endif()
  list(REMOVE_DUPLICATES names)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms)
  set(headers "")
  foreach(name ${names})
    set(form ${QN_FORMS_DIR}/${name}.ui)
    if(NOT EXISTS ${form})
      message(FATAL_ERROR "${target} includes ui_${name}.h, but there is no ${form}")
    endif()
    set(header ${dir}/ui_${name}.h)
    add_custom_command(OUTPUT ${header} COMMAND Qt5::uic -o ${header} ${form}
                       DEPENDS ${form} COMMENT "Generating ui_${name}.h" VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${headers})
  # Ahead of the automatic moc's include folder, where a build folder made
  # before may still hold the automatic uic's old copies.
  target_include_directories(${target} BEFORE PUBLIC ${dir})
  file(GLOB old ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/ui_*.h)
  if(old)
    file(REMOVE ${old})
  endif()
endfunction()

# qn_add_area(<target> <dir> [LIBS ...])
# One static library per source area. Sources are globbed so that adding a
# class pair needs no CMake edit; the forms it includes come from
# editor/forms (qn_forms).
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
  qn_unity(${target})
  qn_forms(${target} ${srcs})
  target_precompile_headers(${target} REUSE_FROM qn_pch)
endfunction()

# qn_add_levels(<prefix> <dir> <out-var> LEVELS <level>... LIBS <lib>...):
# one library per area of <dir> (qn_add_area), named <prefix><area>, the
# levels given lowest first, the areas of one level in one text ("comm
# data"). Each area links the areas of the nearest level below that has any
# (an area without sources has no library yet), PUBLIC, so that it sees the
# headers of every area below it and of none above: an #include of a
# higher area's header does not compile. <out-var> gets the libraries made,
# lowest first.
function(qn_add_levels prefix dir out)
  cmake_parse_arguments(A "" "" "LEVELS;LIBS" ${ARGN})
  set(libs "")
  set(below "")
  foreach(level ${A_LEVELS})
    string(REPLACE " " ";" areas "${level}")
    set(present "")
    foreach(area ${areas})
      qn_add_area(${prefix}${area} ${dir}/${area} LIBS ${below} ${A_LIBS})
      if(TARGET ${prefix}${area})
        list(APPEND present ${prefix}${area})
      endif()
    endforeach()
    if(present)
      set(below ${present})
      list(APPEND libs ${present})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The whole of a static library on a link line: every object file, also
# those that nothing names.
function(qn_whole_archive_option out lib)
  set(${out} "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive" PARENT_SCOPE)
endfunction()

# qn_link_whole(<lib>): every program that links the static library takes
# all of it. For an area whose files register themselves with a factory
# from static objects of their own, which a program never names: linked as
# usual, the linker would drop them.
function(qn_link_whole lib)
  qn_whole_archive_option(option ${lib})
  target_link_options(${lib} INTERFACE "${option}")
endfunction()

# qn_add_layer_checks(<lib>...): every library of the levels but the top one
# linked whole into a program of its own together with the libraries below
# it only, so that a call into a higher area fails the build with an
# undefined reference. A program of all areas cannot show it: the linker
# finds a higher area's function there whenever something above has pulled
# it in.
function(qn_add_layer_checks)
  if(QN_FUZZ)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/layercheck)
  file(WRITE ${dir}/main.cpp.in "int main()\n{\n    return 0;\n}\n")
  configure_file(${dir}/main.cpp.in ${dir}/main.cpp COPYONLY)
  set(libs ${ARGN})
  list(POP_BACK libs)
  foreach(lib ${libs})
    add_executable(${lib}_layercheck ${dir}/main.cpp)
    set_target_properties(${lib}_layercheck PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                          RUNTIME_OUTPUT_DIRECTORY ${dir})
    # The same option as qn_link_whole's, which the linker is given once.
    qn_whole_archive_option(option ${lib})
    target_link_options(${lib}_layercheck PRIVATE "${option}")
    target_link_libraries(${lib}_layercheck PRIVATE ${lib})
  endforeach()
endfunction()

# Test programs take the test programs' PCH, whose last header (tests/
# runner/TestRunner.h) turns a test file's QTEST_MAIN into the registration
# of its test with the runner's main(): the program runs the test its first
# argument names. Without precompiled headers the header is included ahead
# of the files instead.
set(QN_TEST_RUNNER_HEADER ${PROJECT_SOURCE_DIR}/tests/runner/TestRunner.h)
function(qn_test_program_flags target)
  target_precompile_headers(${target} REUSE_FROM ${QN_TEST_PROGRAM_PCH})
  target_compile_options(${target} PRIVATE ${QN_TEST_PROGRAM_OPTIMIZATION})
  qn_test_program_compiler(${target})
endfunction()
# qn_test_program_compiler(<target>): the target compiled by the test
# programs' compiler (QN_TEST_PROGRAM_LAUNCHER, see CMakeLists.txt), with
# its precompiled header.
function(qn_test_program_compiler target)
  if(QN_TEST_PROGRAM_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${QN_TEST_PROGRAM_LAUNCHER}")
  endif()
endfunction()
function(qn_use_test_runner target)
  qn_test_program_flags(${target})
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE "SHELL:-include ${QN_TEST_RUNNER_HEADER}")
  endif()
endfunction()

# qn_moc_test_file(<target> <source>): a test file includes its own moc
# output (tst_<name>.moc) and has no other: moc runs on it alone. The
# automatic moc would add a code-generation step and an empty moc unit per
# test, together about as much build time as the tests themselves. The
# forms a test file includes are made by qn_forms.
# moc reads the headers a file includes, for the argument types of its
# slots, and every test file includes the umbrella header <QtTest>: moc read
# the whole of QtCore and QtTest for each of them, 60 % of its time. It is
# given an empty <QtTest> (tests/runner/moc) ahead of Qt's, and it still reads
# every header a test file names by itself; no test's moc output changed.
set(QN_TEST_MOC_HEADERS ${PROJECT_SOURCE_DIR}/tests/runner/moc)
function(qn_moc_test_file target src)
  get_filename_component(name ${src} NAME_WE)
  get_filename_component(src ${src} ABSOLUTE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  set(moc ${dir}/${name}.moc)
  set(params ${moc}_parameters$<$<BOOL:$<CONFIG>>:_$<CONFIG>>)
  set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  file(GENERATE OUTPUT ${params} CONTENT
       "$<$<BOOL:${defines}>:-D$<JOIN:${defines},\n-D>\n>-I${QN_TEST_MOC_HEADERS}\n$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>-o\n${moc}\n${src}\n")
  add_custom_command(OUTPUT ${moc} COMMAND ${Qt5Core_MOC_EXECUTABLE} @${params} DEPENDS ${src}
                     WORKING_DIRECTORY ${dir} COMMENT "Generating ${name}.moc" VERBATIM)
  target_sources(${target} PRIVATE ${moc})
  target_include_directories(${target} PRIVATE ${dir})
  set_source_files_properties(${src} PROPERTIES OBJECT_DEPENDS ${moc})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# qn_add_test_paths(<target> <source>): the test folders' paths
# (QN_TEST_PATH_DEFINITIONS) for a test file that names them.
function(qn_add_test_paths target src)
  file(STRINGS ${src} uses REGEX "QN_TEST_SOURCE_DIR|QN_INSTALL_FILES_DIR")
  if(uses)
    target_compile_definitions(${target} PRIVATE ${QN_TEST_PATH_DEFINITIONS})
  endif()
endfunction()

# The panel's tests run on the panel's processor too: a build for this PC
# registers each of them again as arm_<name>, the same test program of the
# ARM build beside it (QN_PANEL_ARM_BUILD, made by scripts/build-panel-arm.sh
# or, before the first of them runs, by the tests panel_arm_build_first and
# panel_arm_build) run under qemu. Where the cross compiler or qemu is not
# installed they skip.
set(QN_PANEL_ARM_BUILD ${CMAKE_BINARY_DIR}-arm CACHE PATH "The build for the panel's processor")
find_program(QN_ARM_CXX arm-linux-gnueabihf-g++)
find_program(QN_QEMU_ARM qemu-arm-static)
if(QN_ARM_CXX AND QN_QEMU_ARM)
  set(QN_ARM_TOOLS ON)
else()
  set(QN_ARM_TOOLS OFF)
endif()
set(QN_ARM_RUN ${PROJECT_SOURCE_DIR}/scripts/qemu-arm)

function(qn_add_arm_test name program)
  if(QN_PANEL_ONLY)
    return()
  endif()
  if(QN_ARM_TOOLS)
    add_test(NAME arm_${name} COMMAND ${QN_ARM_RUN} ${QN_PANEL_ARM_BUILD}/bin/${program} ${ARGN}
             WORKING_DIRECTORY ${QN_PANEL_ARM_BUILD}/tests)
    # the programs the ARM build makes first run as soon as they are made
    if(program IN_LIST QN_ARM_FIRST_PROGRAMS)
      set_tests_properties(arm_${name} PROPERTIES FIXTURES_REQUIRED panel_arm_first)
    else()
      set_tests_properties(arm_${name} PROPERTIES FIXTURES_REQUIRED panel_arm)
    endif()
  else()
    add_test(NAME arm_${name} COMMAND sh -c "echo 'no ARM cross compiler or qemu-arm-static: not run'; exit 77")
    set_tests_properties(arm_${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  # Under qemu the longest of them take a minute of processor time (the
  # data table views' 65 s): on a machine shared four times over they
  # passed five minutes waiting for a core.
  qn_set_test_properties(arm_${name} 600)
endfunction()

# qn_scale_test_timeouts(): in a sanitizer build (QN_SANITIZE) every test of
# the current folder gets QN_SANITIZE_TIME_FACTOR times its time limit: the
# sanitizers make the code two to three times slower, and the limits bound a
# hang on an ordinary build.
function(qn_scale_test_timeouts)
  if(NOT QN_SANITIZE)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(name IN LISTS tests)
    get_test_property(${name} TIMEOUT seconds)
    if(seconds)
      math(EXPR seconds "${seconds} * ${QN_SANITIZE_TIME_FACTOR}")
      set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds})
    endif()
  endforeach()
endfunction()

function(qn_set_test_properties name timeout)
  if(NOT timeout)
    set(timeout 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()

# qn_add_test(<name> <source> LIBS ... [TIMEOUT s]): a Qt Test program of its
# own, run by CTest headless and bounded in time. A test file with a main()
# of its own (one that starts itself again as a child process) keeps it.
function(qn_add_test name src)
  cmake_parse_arguments(A "ARM" "TIMEOUT" "LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt5::Test)
  qn_definitions_header(${name})
  # tests may look at a dialog's generated form
  qn_forms(${name} ${src})
  qn_add_test_paths(${name} ${src})
  qn_moc_test_file(${name} ${src})
  set_property(GLOBAL PROPERTY QN_TEST_TARGET_${name} ${name})
  set_property(GLOBAL PROPERTY QN_TEST_SOURCE_${name} ${src})
  file(STRINGS ${src} own_main REGEX "^int main\\(")
  if(own_main)
    qn_test_program_flags(${name})
    add_test(NAME ${name} COMMAND ${name})
    if(A_ARM)
      qn_add_arm_test(${name} ${name})
    endif()
  else()
    qn_use_test_runner(${name})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:qn_testrunner>)
    get_filename_component(entry ${src} NAME_WE)
    add_test(NAME ${name} COMMAND ${name} ${entry})
    if(A_ARM)
      qn_add_arm_test(${name} ${name} ${entry})
    endif()
  endif()
  qn_set_test_properties(${name} "${A_TIMEOUT}")
endfunction()

# qn_add_test_folders(<dir> [ARM] [LIBS ...] [TIMEOUT s] [PC_ONLY tests...]):
# the tests of every folder below <dir> (relative to the current source
# folder). The tests of one folder are one program, tests_<dir>_<folder>,
# compiled as a few unity sources (the headers and templates that every
# test file of a folder uses are compiled once per unity source instead of
# once per file) and linked once. CTest runs each test as tst_<name>,
# giving the program the test's name. A test file with a main() of its own
# gets a program of its own.
# qn_test_target gives the target that holds a test, qn_test_definitions
# the definitions that a test file takes from its program's header.
# With ARM, each test runs on the panel's processor too (qn_add_arm_test),
# but those named after PC_ONLY: they get no twin, and a build for the
# panel's processor leaves their files out.
# Unoptimised, a unity source spends much of its time on the code of the
# inline functions and templates its files use (Qt's containers, QTest's
# comparisons), which every unity source makes again: sources of 32 files
# (most folders in one) compile the test programs some 15 % faster than sources
# of 8 did.
# -DQN_TEST_UNITY_BATCH=0 compiles each folder as one unity source, which
# shows every pair of its test files whose helpers clash.
if(NOT DEFINED QN_TEST_UNITY_BATCH)
  set(QN_TEST_UNITY_BATCH 32)
endif()
function(qn_add_test_folders dir)
  cmake_parse_arguments(A "ARM" "TIMEOUT" "LIBS;PC_ONLY" ${ARGN})
  if(A_ARM)
    set(arm ARM)
  else()
    set(arm "")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
  set(folders "")
  foreach(src ${srcs})
    get_filename_component(folder ${src} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    string(REPLACE "/" "_" program tests_${rel})
    file(GLOB folder_srcs CONFIGURE_DEPENDS ${folder}/tst_*.cpp)
    set(grouped "")
    foreach(src ${folder_srcs})
      get_filename_component(name ${src} NAME_WE)
      if(QN_PANEL_ONLY AND name IN_LIST A_PC_ONLY)
        continue()
      endif()
      # Read when the build is configured: a test file that gains or loses a
      # main() of its own needs a new configure (grouped test files start
      # their child processes through QN_TEST_CHILD, support/TestChild.h).
      file(STRINGS ${src} own_main REGEX "^int main\\(")
      if(own_main)
        set(own_arm ${arm})
        if(name IN_LIST A_PC_ONLY)
          set(own_arm "")
        endif()
        qn_add_test(${name} ${src} ${own_arm} LIBS ${A_LIBS} TIMEOUT "${A_TIMEOUT}")
      else()
        list(APPEND grouped ${src})
      endif()
    endforeach()
    if(NOT grouped)
      continue()
    endif()
    # A build for the panel's processor ends on its test programs, which
    # every test under qemu waits for, when the PC's own tests are mostly
    # done: the largest folder's one unity source (26 files, about 45 s)
    # ran alone on one of two cores at its end. There a folder of more than
    # 20 files compiles as two even halves: two seconds more processor time,
    # which both cores share.
    set(batch ${QN_TEST_UNITY_BATCH})
    list(LENGTH grouped count)
    if(QN_PANEL_ONLY AND count GREATER 20 AND batch GREATER_EQUAL count)
      math(EXPR batch "(${count} + 1) / 2")
    endif()
    add_executable(${program} ${grouped} $<TARGET_OBJECTS:qn_testrunner>)
    qn_definitions_header(${program})
    target_link_libraries(${program} PRIVATE ${A_LIBS} Qt5::Test)
    qn_forms(${program} ${grouped})
    set_target_properties(${program} PROPERTIES
        UNITY_BUILD ${QN_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${batch})
    qn_use_test_runner(${program})
    # A unity source includes the test files as GCC treats headers: a test
    # class holding a helper of its file's anonymous namespace is no fault.
    if(NOT QN_TEST_PROGRAM_LAUNCHER)
      target_compile_options(${program} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    foreach(src ${grouped})
      get_filename_component(name ${src} NAME_WE)
      qn_moc_test_file(${program} ${src})
      set_property(GLOBAL PROPERTY QN_TEST_TARGET_${name} ${program})
      set_property(GLOBAL PROPERTY QN_TEST_SOURCE_${name} ${src})
      file(STRINGS ${src} uses REGEX "QN_TEST_SOURCE_DIR|QN_INSTALL_FILES_DIR")
      if(uses)
        qn_test_definitions(${name} ${QN_TEST_PATH_DEFINITIONS})
      endif()
      add_test(NAME ${name} COMMAND ${program} ${name})
      qn_set_test_properties(${name} "${A_TIMEOUT}")
      if(A_ARM AND NOT name IN_LIST A_PC_ONLY)
        qn_add_arm_test(${name} ${program} ${name})
      endif()
    endforeach()
  endforeach()
endfunction()

# qn_test_target(<var> <test>): the target of the program that holds the
# test tst_<name> (its folder's, or its own), for the libraries, sources and
# dependencies that the test needs.
function(qn_test_target var test)
  get_property(target GLOBAL PROPERTY QN_TEST_TARGET_${test})
  if(NOT target)
    message(FATAL_ERROR "qn_test_target: no test ${test}")
  endif()
  set(${var} ${target} PARENT_SCOPE)
endfunction()

# qn_definitions(<target> <definition>...): definitions (NAME=VALUE or
# NAME) for files of the target, which take them from its header
# "TestDefinitions.h" (qn_definitions_header): the definitions of the
# target's files, one #define a line. They are absolute paths and programs'
# places in the build folder: on the target's compile line they would keep
# ccache from sharing any of its units between build folders, and on a
# file's own line they would take the file out of the unity sources (each
# such file compiled on its own paid the second or two of a unit's set-up
# again). Only the unity source that includes the header is bound to its
# build folder.
function(qn_definitions target)
  get_target_property(lines ${target} QN_DEFINITION_LINES)
  if(NOT lines)
    set(lines "")
  endif()
  foreach(definition ${ARGN})
    if(definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
      set(line "#define ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      set(name ${CMAKE_MATCH_1})
    else()
      set(line "#define ${definition} 1")
      set(name ${definition})
    endif()
    # files of one target may share a definition, never with two values
    if(line IN_LIST lines)
      continue()
    endif()
    foreach(other ${lines})
      if(other MATCHES "^#define ${name} ")
        message(FATAL_ERROR "qn_definitions: ${name} with two values for ${target}")
      endif()
    endforeach()
    list(APPEND lines "${line}")
  endforeach()
  set_target_properties(${target} PROPERTIES QN_DEFINITION_LINES "${lines}")
endfunction()

# qn_definitions_header(<target>): the target's TestDefinitions.h, written
# when the build is generated, with what qn_definitions gave it until then.
function(qn_definitions_header target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_definitions)
  file(GENERATE OUTPUT ${dir}/TestDefinitions.h CONTENT
       "// The definitions of this target's files (qn_definitions).\n#pragma once\n$<JOIN:$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},QN_DEFINITION_LINES>>,\n>\n")
  target_include_directories(${target} PRIVATE ${dir})
endfunction()

# qn_test_definitions(<test> <definition>...): definitions for the test's
# file, from the header of the program that holds it (qn_definitions).
function(qn_test_definitions test)
  qn_test_target(target ${test})
  qn_definitions(${target} ${ARGN})
endfunction()
