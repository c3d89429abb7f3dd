#!/bin/sh
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, address and
# undefined-behaviour sanitizers) into ./build-fuzz and runs each target for
# a given time:
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# Without targets every target runs; two run at a time (QN_FUZZ_PARALLEL
# changes that). Each target starts from the seeds the programs' own writers
# make (build-fuzz/seeds/<target>) and keeps what it learns in
# build-fuzz/corpus/<target>; inputs that crash, exceed the memory limit or
# hang are written to build-fuzz/crashes/<target>/, the run's log to
# build-fuzz/logs/<target>.log. Needs clang and libclang-rt-14-dev.
set -e
SELF="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$SELF")/.."
OUT=build-fuzz
# The editor runs on the offscreen platform; Qt's process-wide objects are
# never freed, so leaks are not looked for.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# One target (called by the loop below): --one <seconds> <family>:<target>
if [ "$1" = "--one" ]; then
  family=${3%%:*}
  target=${3#*:}
  mkdir -p $OUT/corpus/$target $OUT/crashes/$target
  QN_FUZZ_TARGET=$target $OUT/bin/fuzz_$family -max_total_time="$2" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=$OUT/crashes/$target/ \
      $OUT/corpus/$target $OUT/seeds/$target >$OUT/logs/$target.log 2>&1 || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' $OUT/logs/$target.log | tail -n 1)
  found=$(ls $OUT/crashes/$target | wc -l)
  echo "$target: ${runs:-?} executions, $found input(s) in $OUT/crashes/$target"
  exit 0
fi

SECONDS_EACH=${1:-300}
[ $# -gt 0 ] && shift
if [ ! -f $OUT/CMakeCache.txt ]; then
  GEN=""
  if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
  cmake -S . -B $OUT $GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQN_FUZZ=ON
fi
cmake --build $OUT -j 4 --target fuzz_editor fuzz_panel fuzz_seeds_editor fuzz_seeds_panel

mkdir -p $OUT/seeds $OUT/logs
list=""
for family in editor panel; do
  $OUT/bin/fuzz_seeds_$family $OUT/seeds >/dev/null 2>&1
  for target in $($OUT/bin/fuzz_seeds_$family --list 2>/dev/null); do
    if [ $# -eq 0 ] || echo " $* " | grep -q " $target "; then
      list="$list $family:$target"
    fi
  done
done
echo $list | tr ' ' '\n' | xargs -P "${QN_FUZZ_PARALLEL:-2}" -n 1 "$SELF" --one "$SECONDS_EACH"
