#!/bin/sh
# Builds the whole tree (editor, panel, tools and tests, not the panel's ARM
# programs) with clang and the address and undefined-behaviour sanitizers
# into ./build-asan and runs the tests there (not the ARM programs' tests):
#
#   scripts/sanitize.sh [ctest arguments]      e.g. -R tst_modbus
#
# Every process the run starts (a test, the programs and peers a test runs)
# writes its sanitizer reports to build-asan/sanitizer-logs/<program>.<pid>;
# the script names each report's first line and the first frame in this
# project's sources at the end, and fails when there is one. Leaks that Qt
# and the system libraries keep for the process's life are listed in
# tests/sanitize/leaks.supp. QN_SANITIZE_JOBS sets how many tests run at
# once (4 by default) and how many units compile at once; QN_SANITIZE_DIR
# names another build folder than build-asan. The tests get
# three times their usual time limits (QN_SANITIZE_TIME_FACTOR). The same
# environment runs a program of the build by hand:
#
#   eval "$(scripts/sanitize.sh --env)"; build-asan/bin/QNPanel ...
#
# Needs clang and libclang-rt-14-dev.
OUT=${QN_SANITIZE_DIR:-build-asan}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LOGS="$ROOT/$OUT/sanitizer-logs"
mkdir -p "$LOGS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$LOGS/report:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$LOGS/report:log_exe_name=1"
# On an X display Qt would load Mesa for OpenGL, which none of the programs
# draws with; Mesa's driver, unloaded at the end, leaves allocations whose
# stacks name no library a suppression could match.
export QT_XCB_GL_INTEGRATION=none
if [ "$1" = "--env" ]; then
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS QT_XCB_GL_INTEGRATION; do
    eval "echo export $name=\\\"\$$name\\\""
  done
  exit 0
fi

set -e
cd "$ROOT"
JOBS=${QN_SANITIZE_JOBS:-4}
if [ ! -f $OUT/CMakeCache.txt ]; then
  GEN=""
  if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
  cmake -S . -B $OUT $GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQN_SANITIZE=ON
fi
rm -f "$LOGS"/report.*
# the tools that make sources run in the build and report like any program
cmake --build $OUT -j "$JOBS" || { cat "$LOGS"/report.* 2>/dev/null; exit 1; }

status=0
(cd $OUT && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" -E '^(arm_|panel_arm_build|tst_armpanel$)' "$@") ||
  status=$?

# One line a report: its program, its first error line and the first frame
# in this project's code (not Qt's, the C library's or the sanitizers').
reports=0
for report in "$LOGS"/report.*; do
  [ -f "$report" ] || continue
  reports=$((reports + 1))
  awk -v name="$(basename "$report")" -v root="$ROOT/" '
    first == "" && /ERROR|runtime error/ { first = $0 }
    site == "" && /^ *#[0-9]+ / {
      for (i = 1; i <= NF; i++)
        if ($i ~ /(^|\/)(panel|editor|format|common|tools|tests)\/[^ ]*:[0-9]+/) { site = $i; break }
      sub(root, "", site); sub(/^\.\//, "", site)
    }
    END { print name ": " first; print "    at " (site != "" ? site : "(no frame of ours)") }' "$report"
done
if [ "$reports" -gt 0 ]; then
  echo "$reports sanitizer report(s) in $LOGS"
  status=1
fi
exit "$status"
