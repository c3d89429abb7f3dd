# The automatic moc reads every header that a file includes, and every one
# that those include, down to the last header of the C and C++ libraries
# that Qt's own headers name: more than half of its time on the libraries'
# headers went there, for nothing that moc takes from them (they declare no
# Qt class, signal or meta type, and no macro of theirs decides what moc
# sees). So the automatic moc runs through moc/moc, which leaves the
# compiler's own include folders out of moc's command line. The few headers
# in those folders that do declare Qt classes (QCustomPlot's) and that a
# file of the project names are linked into moc/include, which takes the
# folders' place. (The test files' moc, qn_moc_test_file, never had them.)
# Every library's moc output stayed the same, byte for byte.

# The targets of a folder and of every folder below it.
function(qn_folder_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    qn_folder_targets(below ${sub})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# qn_moc_without_system_headers(): every target with the automatic moc
# below the project's folder runs it without the compiler's own folders.
function(qn_moc_without_system_headers)
  set(dir ${CMAKE_BINARY_DIR}/moc)
  set(system_dirs ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  if(NOT system_dirs)
    return()
  endif()

  # The headers that files of the project name by <name>, found first in
  # one of the compiler's folders, that declare something for moc.
  set(areas "")
  foreach(area common format panel editor tools tests)
    list(APPEND areas ${PROJECT_SOURCE_DIR}/${area})
  endforeach()
  qn_included_headers(names "[^>]+" DIRS ${areas})
  file(REMOVE_RECURSE ${dir}/include)
  file(MAKE_DIRECTORY ${dir}/include)
  foreach(name ${names})
    foreach(system_dir ${system_dirs})
      if(EXISTS ${system_dir}/${name} AND NOT IS_DIRECTORY ${system_dir}/${name})
        file(STRINGS ${system_dir}/${name} declares LIMIT_COUNT 1
             REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_DECLARE_METATYPE|Q_DECLARE_INTERFACE")
        if(declares)
          get_filename_component(link_dir ${dir}/include/${name} DIRECTORY)
          file(MAKE_DIRECTORY ${link_dir})
          file(CREATE_LINK ${system_dir}/${name} ${dir}/include/${name} SYMBOLIC)
        endif()
        break()
      endif()
    endforeach()
  endforeach()

  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  set(cases "")
  foreach(system_dir ${system_dirs})
    string(APPEND cases "    -I${system_dir}) ;;\n")
  endforeach()
  file(WRITE ${dir}/moc.in
"#!/bin/sh
# moc without the compiler's own include folders (cmake/MocIncludes.cmake).
n=$#
while [ $n -gt 0 ]; do
  a=$1
  shift
  n=$((n - 1))
  case $a in
${cases}    *) set -- \"$@\" \"$a\" ;;
  esac
done
exec ${moc} \"$@\" -I${dir}/include
")
  # Copied only when it changed: autogen runs moc again on every file when
  # its program is newer than the outputs.
  configure_file(${dir}/moc.in ${dir}/staged/moc COPYONLY)
  file(COPY ${dir}/staged/moc DESTINATION ${dir}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  qn_folder_targets(targets ${PROJECT_SOURCE_DIR})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${dir}/moc)
    endif()
  endforeach()
endfunction()
