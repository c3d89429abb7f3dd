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
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300
