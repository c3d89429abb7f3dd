#!/bin/sh
# Builds QNPanel and QNPanelReceiver for the panel's processor (armhf) from
# the same sources, with the cross compiler and Debian's multiarch Qt
# (scripts/install-deps.sh installs both), into ./build-arm, incrementally;
# with them the panel's tests, which CTest in build-arm runs under
# qemu-arm-static.
#   scripts/build-panel-arm.sh [BUILD_FOLDER [TARGET ...]]
#   QN_JOBS=N to give the number of jobs
# With targets, only those and what they need (the tests of a few test
# programs can then start while the rest is built).
# Says so and does nothing where the cross compiler is not installed.
set -e
SRC="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$SRC/build-arm}"
[ $# -gt 0 ] && shift
if ! command -v arm-linux-gnueabihf-g++ >/dev/null 2>&1; then
  echo "build-panel-arm: arm-linux-gnueabihf-g++ is not installed; no ARM build" >&2
  exit 0
fi
GEN=""
if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$SRC" -B "$BUILD" $GEN -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$SRC/cmake/toolchain-armhf.cmake"
fi
# One job a core this process may use (nproc counts only the cores that
# taskset or a container leaves it), at most QN_JOBS_MAX where that is set:
# more compilers than cores take turns on them, each pushing the others'
# work out of the caches, and the same build took a fifth more processor
# time at six jobs on two cores than at two.
jobs=$(nproc)
if [ -n "$QN_JOBS_MAX" ] && [ "$jobs" -gt "$QN_JOBS_MAX" ]; then
  jobs=$QN_JOBS_MAX
fi
if [ $# -gt 0 ]; then
  cmake --build "$BUILD" -j "${QN_JOBS:-$jobs}" --target "$@"
  cpu_time="$BUILD/build-cpu-time-first"
else
  cmake --build "$BUILD" -j "${QN_JOBS:-$jobs}"
  cpu_time="$BUILD/build-cpu-time"
fi
# The processor time of this configure and build (user and system, of the
# programs it ran), for scripts/ci-time.sh: beside the tests, the build's
# job times are wall times shared with them, several times its own.
# (times in a pipe would run in a subshell, which has no children.)
times >"$cpu_time"
