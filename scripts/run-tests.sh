#!/bin/sh
# Installs what is needed, builds (for this PC and, where the cross compiler
# is installed, the panel programs for the panel's ARM processor) and runs
# every test (headless); the panel's tests run once more under qemu.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
./scripts/build-panel-arm.sh
cd build
# Most tests wait on peers, timers and windows longer than they compute: twice
# as many tests as cores at once keep the cores busy (every test must pass on
# a loaded machine anyway).
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$((2 * $(nproc)))" --timeout 300
