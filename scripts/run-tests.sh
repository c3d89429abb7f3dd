#!/bin/sh
# Installs what is needed, builds (for this PC and, where the cross compiler
# is installed, the panel programs for the panel's ARM processor) and runs
# every test (headless); the panel's tests run once more under qemu.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
cd build
# Most tests wait on peers, timers and windows longer than they compute:
# several tests a core at once keep the cores busy (every test must pass on
# a loaded machine anyway; scripts/test-slots.sh gives how many). The panel
# programs for the ARM
# processor are built by the first tests, panel_arm_build_first (a few test
# programs) and panel_arm_build (the rest), at the lowest priority beside
# the others, in the time their waits leave; the panel's tests under qemu
# start once their program is built.
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(../scripts/test-slots.sh)" --timeout 300 || status=$?
# The failed cases once more, together at the end, where a shortened log
# still shows them: the failing check and its place in the test's source.
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
    echo "Failed checks:"
    grep -A 3 -E '^(FAIL!|XPASS) ' Testing/Temporary/LastTest.log | grep -E '^(FAIL!|XPASS|   (Loc|Actual|Expected))' | cut -c 1-400 | head -n 60
fi
exit "$status"
