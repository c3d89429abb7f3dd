#!/bin/sh
# Compiles a unit of the test programs with the compiler QN_TEST_CXX names
# (clang++), through QN_TEST_CCACHE where that is set: CMake runs it as the
# targets' compiler launcher, so its first argument is the project's own
# C++ compiler, which this one stands in for.
shift
exec ${QN_TEST_CCACHE} "$QN_TEST_CXX" "$@"
