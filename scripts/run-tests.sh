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
# three times as many tests as cores at once keep the cores busy (every test
# must pass on a loaded machine anyway). The panel programs for the ARM
# processor are built by the first test, panel_arm_build, at a lower
# priority beside the others, in the time their waits leave and a share of
# the rest; the panel's tests under qemu start once it is done.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$((3 * $(nproc)))" --timeout 300
