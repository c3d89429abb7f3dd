#!/bin/sh
# Prints how many tests to run at once on the cores this process may use
# (nproc counts only those that taskset or a container leaves it), for
# run-tests.sh and ci-time.sh.
# Most tests wait on peers, timers, windows and qemu longer than they
# compute: three times as many tests as cores keep many cores busy, but on
# two cores the six it gives left a third of both cores idle through the
# test run, so a machine with few cores runs eight at the least.
#   QN_TEST_SLOTS=N to give the number
cores=$(nproc)
slots=$((3 * cores))
if [ "$slots" -lt 8 ]; then
  slots=8
fi
echo "${QN_TEST_SLOTS:-$slots}"
