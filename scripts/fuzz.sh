#!/bin/sh
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, address and
# undefined-behaviour sanitizers) into ./build-fuzz and runs each target for
# a given time:
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# Without targets every target runs; two run at a time (QN_FUZZ_PARALLEL
# changes that), each in libFuzzer's fork mode with QN_FUZZ_FORKS worker
# processes (1 by default): an input that crashes, exceeds the memory limit
# or hangs ends only its worker, is kept, and the run goes on. QN_FUZZ_FLAGS
# adds libFuzzer options of its own to every target's run (for instance
# -len_control=0, so that a short run mutates whole inputs from its start
# instead of growing its length limit from a few dozen bytes). Each target
# starts from the seeds the programs' own writers make
# (build-fuzz/seeds/<target>) and keeps what it learns in
# build-fuzz/corpus/<target>; the inputs that crashed, ran out of memory or
# hung are written to build-fuzz/crashes/<target>/, the run's log to
# build-fuzz/logs/<target>.log, and the distinct places they failed at (the
# first frame of this project's code in each report, or the report's
# summary) to build-fuzz/logs/<target>.sites. Needs clang and
# libclang-rt-14-dev.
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
  QN_FUZZ_TARGET=$target $OUT/bin/fuzz_$family -fork="${QN_FUZZ_FORKS:-1}" $QN_FUZZ_FLAGS -ignore_ooms=1 -ignore_timeouts=1 \
      -ignore_crashes=1 -max_total_time="$2" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
      -artifact_prefix=$OUT/crashes/$target/ \
      $OUT/corpus/$target $OUT/seeds/$target >$OUT/logs/$target.log 2>&1 || true
  # the status lines of fork mode: "#<executions>: cov: ..."
  runs=$(sed -n 's/^#\([0-9][0-9]*\):* .*cov:.*/\1/p' $OUT/logs/$target.log | tail -n 1)
  found=$(ls $OUT/crashes/$target | wc -l)
  # Fork mode's log keeps only the first line of a worker's report: each
  # kept input is run again alone for its whole report. Its site is the
  # first frame in this project's sources (not Qt's, the C library's, the
  # sanitizers' or the fuzz entry's), else the report's summary line.
  : >$OUT/logs/$target.replay
  for input in $OUT/crashes/$target/*; do
    [ -f "$input" ] || continue
    echo "==== $input" >>$OUT/logs/$target.replay
    QN_FUZZ_TARGET=$target timeout 120 $OUT/bin/fuzz_$family -runs=1 -timeout=20 -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 "$input" >>$OUT/logs/$target.replay 2>&1 || true
  done
  awk -v root="$(pwd)/" '
    function flush() { if (inside) print (site != "" ? site : summary != "" ? summary : first); inside = 0 }
    /^==== / { flush(); inside = 1; site = ""; summary = ""; first = ""; next }
    inside && first == "" && /ERROR|runtime error/ { first = $0 }
    inside && site == "" && /^ *#[0-9]+ / {
      for (i = 1; i <= NF; i++) {
        if ($i ~ /(^|\/)(panel|editor|format|common)\/[^ ]*:[0-9]+/ && $i !~ /tests\/fuzz\//) {
          site = $i; sub(/^.*\.\//, "", site)
          if (index(site, root) == 1) site = substr(site, length(root) + 1)
          fn = ""
          for (j = 1; j <= NF; j++) if ($j == "in") { fn = $(j + 1); break }
          sub(/\(.*/, "", fn)
          if (fn != "") site = site " " fn
          break
        }
      }
    }
    inside && /^SUMMARY: / && summary == "" { summary = $0 }
    END { flush() }' $OUT/logs/$target.replay | sort | uniq -c | sort -rn >$OUT/logs/$target.sites
  sites=$(wc -l <$OUT/logs/$target.sites)
  echo "$target: ${runs:-?} executions, $found input(s) in $OUT/crashes/$target, $sites distinct crash site(s)"
  sed 's/^/    /' $OUT/logs/$target.sites
  exit 0
fi

SECONDS_EACH=${1:-300}
[ $# -gt 0 ] && shift
# configured every time: the areas' source lists are read at configure time
if [ ! -f $OUT/CMakeCache.txt ]; then
  GEN=""
  if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
  cmake -S . -B $OUT $GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQN_FUZZ=ON
else
  cmake -S . -B $OUT >/dev/null
fi
# A header list that configuring changed keeps its old time, so the build
# would keep the precompiled header made from the old list, which clang
# refuses: one whose list changed is made anew (past ccache's copy).
for header in $OUT/CMakeFiles/qn_pch*.dir/cmake_pch.hxx; do
  sum=$(cksum <"$header")
  if [ "$(cat "$header.sum" 2>/dev/null)" != "$sum" ]; then
    rm -f "$header.pch"
    echo "$sum" >"$header.sum"
  fi
done
CCACHE_RECACHE=1 cmake --build $OUT -j 4 --target qn_pch qn_pch_tests qn_pch_testprograms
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
