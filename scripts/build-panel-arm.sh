#!/bin/sh
# Builds QNPanel and QNPanelReceiver for the panel's processor (armhf) from
# the same sources, with the cross compiler and Debian's multiarch Qt
# (scripts/install-deps.sh installs both), into ./build-arm, incrementally;
# with them the panel's tests, which CTest in build-arm runs under
# qemu-arm-static.
#   scripts/build-panel-arm.sh [BUILD_FOLDER]
# Says so and does nothing where the cross compiler is not installed.
set -e
SRC="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$SRC/build-arm}"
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
cmake --build "$BUILD" -j "${QN_JOBS:-$(nproc)}"
# The processor time of this configure and build (user and system, of the
# programs it ran), for scripts/ci-time.sh: beside the tests, the build's
# job times are wall times shared with them, several times its own.
# (times in a pipe would run in a subshell, which has no children.)
times >"$BUILD/build-cpu-time"
