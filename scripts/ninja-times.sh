#!/bin/sh
# Sums the job times of a build folder's ninja log by kind of job:
# compiling, precompiled headers, linking programs, archiving static
# libraries and the rest (moc, uic, rcc, generated files), with the slowest
# jobs of each.
#   scripts/ninja-times.sh BUILD_FOLDER [SLOWEST]
set -e
LOG="$1/.ninja_log"
[ -f "$LOG" ] || { echo "ninja-times: no $LOG" >&2; exit 2; }
# A job with several outputs has one line per output: count it once.
awk -v top="${2:-3}" '
  /^#/ { next }
  {
    key = $1 " " $2 " " $5
    if (key in seen) next
    seen[key] = 1
    t = ($2 - $1) / 1000
    out = $4
    if (out ~ /cmake_pch\.hxx\.(gch|pch)$/) kind = "pch"
    else if (out ~ /\.o$/ && out !~ /\/qrc_syspics\.o$/) kind = "compile"
    else if (out ~ /\.a$/) kind = "archive"
    else if (out ~ /\.so$/ || out ~ /(^|\/)bin\// || out ~ /_layercheck$/) kind = "link"
    else kind = "other"
    sum[kind] += t; n[kind]++
    line[kind, n[kind]] = sprintf("%8.1f s  %s", t, out)
    time[kind, n[kind]] = t
  }
  END {
    split("compile pch link archive other", kinds, " ")
    for (k = 1; k <= 5; k++) {
      kd = kinds[k]
      printf "  %-8s %8.1f s in %4d jobs\n", kd, sum[kd], n[kd]
      # the slowest jobs of the kind
      for (i = 1; i <= top && i <= n[kd]; i++) {
        best = 0
        for (j = 1; j <= n[kd]; j++)
          if (!((kd, j) in used) && (best == 0 || time[kd, j] > time[kd, best])) best = j
        used[kd, best] = 1
        print "        " line[kd, best]
      }
    }
  }' "$LOG"
