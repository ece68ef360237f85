#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process throughput of velmo-eval beside the muparser line driver: both read the same
# everyday calculations (COUNT lines, 100000 by default) from a file and write to a file. Runs
# alternate between the two programs; the median CPU time (user + system) of each is reported, and
# the ratio. CPU time, not wall time: on a busy machine the wall time mostly measures the other
# programs, while for a filter between two files on an idle machine the two are the same.
#
# Usage: evalthroughput.sh [-n RUNS] [-c COUNT] [BENCH_BUILD_DIR]   (default build/bench)
# VELMO_EVAL=PROGRAM measures another velmo-eval, e.g. an older build.
set -euo pipefail

runs=5
count=100000
while getopts "n:c:" option; do
    case $option in
        n) runs=$OPTARG ;;
        c) count=$OPTARG ;;
        *) sed -n '3,7s/^# \{0,1\}//p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-build/bench}
velmo_eval=${VELMO_EVAL:-$build/tools/velmo-eval/velmo-eval}
lines=$build/bench/evalpipe/typical-lines
peer=$build/bench/evalpipe/muparser-lines
for program in "$velmo_eval" "$lines" "$peer"; do
    [[ -x $program ]] || { echo "missing $program; build the bench preset first" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$lines" "$count" >"$scratch/velmo.txt"
"$lines" --muparser "$count" >"$scratch/muparser.txt"

# seconds PROGRAM INPUT: CPU time of one run, in seconds
seconds() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$1" <"$2" >"$scratch/out.txt" 2>/dev/null; } 2>&1) || true
    awk '{printf "%.3f\n", $1 + $2}' <<<"$times"
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$scratch/velmo.times"
: >"$scratch/muparser.times"
for _ in $(seq "$runs"); do
    seconds "$velmo_eval" "$scratch/velmo.txt" >>"$scratch/velmo.times"
    seconds "$peer" "$scratch/muparser.txt" >>"$scratch/muparser.times"
done
ours=$(median <"$scratch/velmo.times")
theirs=$(median <"$scratch/muparser.times")
awk -v n="$count" -v runs="$runs" -v ours="$ours" -v theirs="$theirs" 'BEGIN {
    printf "%d lines, median of %d runs\n", n, runs
    printf "velmo-eval      %8.1f ms CPU  %10.0f lines/s\n", ours * 1000, n / ours
    printf "muparser-lines  %8.1f ms CPU  %10.0f lines/s\n", theirs * 1000, n / theirs
    printf "velmo-eval is %.1fx the muparser line driver\n", theirs / ours
}'
