#!/bin/sh
# Builds the panel and its tests with clang's thread sanitizer into
# ./build-tsan and runs the tests (or a program) under it:
#
#   scripts/tsan.sh [ctest arguments]       the tests (all by default)
#   scripts/tsan.sh --run program [args]    one program in the calling folder,
#                                           e.g. QNPanel in its runtime folder
#
# Every process writes its reports to build-tsan/tsan-logs/tsan.<pid> and
# the run goes on (a report does not fail a test: a test that starts the
# panel as a process of its own checks its exit code); the reports are
# listed after the tests. What Qt's locks, waits and queued calls order is
# told to the sanitizer by the preloaded tests/tsan/QtSyncAnnotations.cpp;
# what Qt orders inside itself is suppressed by tests/tsan/suppressions.txt,
# each entry with its reason. The sanitizer makes the programs several times
# slower: a test without a time-out of its own gets 1200 s. Needs clang and
# libclang-rt-14-dev.
set -e
CALLER=$(pwd)
cd "$(dirname "$0")/.."
OUT=build-tsan
ROOT=$(pwd)
if [ ! -f $OUT/build.ninja ]; then
    cmake -S . -B $OUT -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQN_TSAN=ON
fi
# The panel's programs and test programs; the end-to-end and runtime tests
# make their projects with the editor's code (qn_demoruntime), which is
# built for them, but the editor and its tests are not.
PANEL_TESTS="tests_panel_app tests_panel_comm tests_panel_core tests_panel_data tests_panel_keyboards
    tests_panel_objects tests_panel_screens tests_panel_transfer tst_retention tests_runtime"
cmake --build $OUT -j "${QN_JOBS:-4}" --target QNPanel QNPanelReceiver qnp_modbus_peer qnp_plc_sim \
    qnp_testmacro_echo qn_demoruntime qn_tsan_qtsync $PANEL_TESTS
mkdir -p $OUT/tsan-logs
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export TSAN_OPTIONS="suppressions=$ROOT/tests/tsan/suppressions.txt:log_path=$ROOT/$OUT/tsan-logs/tsan:exitcode=0:history_size=4:second_deadlock_stack=1 $TSAN_OPTIONS"
export LD_PRELOAD="$ROOT/$OUT/lib/libqn_tsan_qtsync.so${LD_PRELOAD:+:$LD_PRELOAD}"
if [ "$1" = "--run" ]; then
    # in the folder it was called from (QNPanel runs in its runtime folder)
    shift
    cd "$CALLER"
    exec "$@"
fi
cd $OUT
# Without arguments: every test of those programs (not their runs under
# qemu, which the sanitizer cannot watch).
if [ $# -eq 0 ]; then
    names=$(ctest --show-only=json-v1 | PANEL_TESTS="$PANEL_TESTS" python3 -c '
import json, os, sys
programs = set(os.environ["PANEL_TESTS"].split())
tests = json.load(sys.stdin)["tests"]
print("|".join(t["name"] for t in tests
               if os.path.basename(t.get("command", [""])[0]) in programs
               and t["name"] != "tst_armpanel"))')
    set -- -R "^($names)\$" -FS "^panel_arm"
fi
ctest --output-on-failure --timeout 1200 -j "${QN_JOBS:-4}" "$@" || true
echo "Reports (count, kind and place; the whole reports in $OUT/tsan-logs):"
grep -h '^SUMMARY: ThreadSanitizer' tsan-logs/* 2>/dev/null | sed 's/ (BuildId: [0-9a-f]*)//' | sort | uniq -c | sort -rn || true
