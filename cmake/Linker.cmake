include_guard(GLOBAL)
# The linker: mold or lld links the many test programs several times faster
# than ld.
find_program(QN_MOLD mold)
find_program(QN_LLD ld.lld)
if(QN_MOLD AND CMAKE_CROSSCOMPILING)
  # a cross compiler does not look for mold by that name: its folder of
  # "ld" goes first instead
  get_filename_component(mold_dir ${QN_MOLD} DIRECTORY)
  add_link_options(-B${mold_dir}/../libexec/mold)
elseif(QN_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(QN_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A program that is linked again is written as a new file. mold writes it
# over the old file in place, which the kernel refuses only for a program
# it runs itself: a test program that qemu runs is a file qemu maps in
# memory, and its code changed under the running test, which crashed.
# That happens whenever a build runs beside its tests: the ARM build goes
# on beside the tests of the programs it makes first, and relinks them
# after a merge or an edit. Removed first, the old file stays whole for
# the test that still runs it. (mold writes a library anew already.)
foreach(lang CXX C)
  if(DEFINED CMAKE_${lang}_LINK_EXECUTABLE)
    list(PREPEND CMAKE_${lang}_LINK_EXECUTABLE "\"${CMAKE_COMMAND}\" -E rm -f <TARGET>")
  endif()
endforeach()
