#!/bin/sh
# Compiles a unit of the test programs with the compiler QN_TEST_CXX names
# (clang++), through QN_TEST_CCACHE where that is set: CMake runs it as the
# targets' compiler launcher, so its first argument is the project's own
# C++ compiler, which this one stands in for.
shift
# clang takes a <header>.gch beside a header named by -include as that
# header's precompiled form, also while it makes the precompiled header
# itself: the one made before (by GCC, or from older headers) goes first.
header=""
out=""
prev=""
for arg in "$@"; do
  if [ "$prev" = "-x" ] && [ "$arg" = "c++-header" ]; then
    header=yes
  elif [ "$prev" = "-o" ]; then
    out="$arg"
  fi
  prev="$arg"
done
if [ -n "$header" ] && [ -n "$out" ]; then
  rm -f "$out"
  # clang's precompiled header names the header it was made from by its
  # full path and refuses to load where that file is gone: a copy ccache
  # kept from another build folder would fail once that folder is removed.
  exec "$QN_TEST_CXX" "$@"
fi
exec ${QN_TEST_CCACHE} "$QN_TEST_CXX" "$@"
