#!/bin/sh
# Times a clean configure, build and test run as CI makes it on a two-core
# machine: a fresh build folder, two cores (taskset), ninja -j2, as many
# tests at once as run-tests.sh runs there (scripts/test-slots.sh) and no
# ccache; the panel programs for the panel's ARM processor are built in its
# folder "arm" (where the cross compiler is installed) by the tests panel_arm_build_first and
# panel_arm_build beside the other tests, as in run-tests.sh, and the
# panel's tests then run under qemu too.
# Prints the minutes of each phase and where the build time went (ninja's
# log: summed job time of compiling, precompiled headers, linking and the
# rest).
#   scripts/ci-time.sh [BUILD_FOLDER]      (default: a new temporary folder)
#   QN_CI_CPUS=6,7 scripts/ci-time.sh      (the cores to run on; default 0,1)
set -e
SRC="$(cd "$(dirname "$0")/.." && pwd)"
CPUS="${QN_CI_CPUS:-0,1}"
if [ -n "$1" ]; then
  BUILD="$1"
  if [ -e "$BUILD" ] && [ -n "$(ls -A "$BUILD")" ]; then
    echo "ci-time: $BUILD is not empty; give a new folder" >&2
    exit 2
  fi
  mkdir -p "$BUILD"
else
  BUILD="$(mktemp -d "${TMPDIR:-/tmp}/qn-ci-time.XXXXXX")"
fi
BUILD="$(cd "$BUILD" && pwd)"
export CCACHE_DISABLE=1

# Each phase's wall time, and its processor time (user and system, all
# processes) where GNU time is installed: on a machine that others load as
# well, the processor time is the steadier figure.
TIMES="$BUILD/ci-times"
: >"$TIMES"
phase() {
  name="$1"; log="$2"; shift 2
  start=$(date +%s.%N)
  status=0
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%U %S" -o "$BUILD/ci-cpu" "$@" >"$log" 2>&1 || status=$?
  else
    echo "0 0" >"$BUILD/ci-cpu"
    "$@" >"$log" 2>&1 || status=$?
  fi
  end=$(date +%s.%N)
  echo "$name $start $end $(tail -1 "$BUILD/ci-cpu")" >>"$TIMES"
  return $status
}

phase configure "$BUILD/ci-configure.log" \
  taskset -c "$CPUS" cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQN_PANEL_ARM_BUILD="$BUILD/arm" \
  || { cat "$BUILD/ci-configure.log"; exit 1; }
phase build "$BUILD/ci-build.log" taskset -c "$CPUS" ninja -C "$BUILD" -j2 \
  || { tail -50 "$BUILD/ci-build.log"; exit 1; }
test_status=0
slots=$(taskset -c "$CPUS" "$SRC/scripts/test-slots.sh")
phase test "$BUILD/ci-test.log" env -C "$BUILD" QT_QPA_PLATFORM=offscreen \
  taskset -c "$CPUS" ctest -j "$slots" --output-on-failure --timeout 300 || test_status=$?

echo "Clean run on cores $CPUS in $BUILD, $slots tests at once (minutes: wall, processor)"
awk '{ wall = ($3 - $2) / 60; cpu = ($4 + $5) / 60; tw += wall; tc += cpu
       printf "  %-10s %6.2f  %6.2f\n", $1, wall, cpu }
     END { printf "  %-10s %6.2f  %6.2f\n", "total", tw, tc }' "$TIMES"
grep -E '^[0-9]+% tests passed|tests failed' "$BUILD/ci-test.log" | sed 's/^/  /'
"$SRC/scripts/ninja-times.sh" "$BUILD"
if [ -d "$BUILD/arm" ]; then
  # It runs beside the tests: its job times are wall times that it shared
  # with them, several times the processor time it took.
  echo "The build for the panel's processor, beside the tests:"
  awk '/Test +#[0-9]+: panel_arm_build(_first)? / { for (i = 1; i < NF; i++) if ($(i + 1) == "sec")
         printf "  %.0f s of the test run (%s)\n", $i, $4 }' "$BUILD/ci-test.log"
  # the test programs it makes first, then the rest
  for stage in first ""; do
    file="$BUILD/arm/build-cpu-time${stage:+-$stage}"
    if [ -f "$file" ]; then
      echo "  processor time (user, system)${stage:+ of the $stage programs}: $(tail -n 1 "$file")"
    fi
  done
  "$SRC/scripts/ninja-times.sh" "$BUILD/arm"
fi
if [ "$test_status" -ne 0 ]; then
  echo "ci-time: tests failed, see $BUILD/ci-test.log" >&2
fi
exit "$test_status"
