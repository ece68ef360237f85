#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator's start-up beside a bare Qt window built by the same build: time to the first
# map and the first paint of the window, CPU time and resident memory once idle. Runs alternate
# between the two programs (after one warm-up run of each); medians are reported, and the ratios.
# Runs on the xcb platform: under an X server already running (DISPLAY), or else a private Xvfb.
# The real fonts are used as installed. QT_SCALE_FACTOR and the like pass through.
#
# Usage: startupbench.sh [-n RUNS] [-k KEPT] [BENCH_BUILD_DIR]   (default: 21 runs, build/bench)
#        -k KEPT starts the calculator with keeping the archive on and KEPT kept equalities.
#        VELMO=PROGRAM measures another calculator binary, e.g. an older build.
set -euo pipefail

runs=21
kept=0
while getopts "n:k:" option; do
    case $option in
        n) runs=$OPTARG ;;
        k) kept=$OPTARG ;;
        *) sed -n '3,11s/^# \{0,1\}//p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=${1:-build/bench}
velmo=$(realpath "${VELMO:-$build/mainwindow/velmo}")
bare=$(realpath "$build/bench/startup/bare-window")
probe=$(realpath "$build/bench/startup/first-paint")
for program in "$velmo" "$bare" "$probe"; do
    [[ -x $program ]] || { echo "missing $program; build the bench preset first" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb=""
bus=""
cleanup() {
    [[ -n $bus ]] && kill "$bus" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
    display=:$((90 + RANDOM % 9))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
xdpyinfo >/dev/null 2>&1 || { echo "no X server at $DISPLAY" >&2; exit 1; }

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb
# A session bus of our own where there is one to start, so that both programs meet the same
# (empty) desktop services; else none at all.
if command -v dbus-daemon >/dev/null; then
    read -r DBUS_SESSION_BUS_ADDRESS bus < <(dbus-daemon --session --fork --print-address=1 \
        --print-pid=1 | paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS
else
    unset DBUS_SESSION_BUS_ADDRESS
fi

# The calculator's kept archive, in its home's default places: keeping on, KEPT equalities.
if ((kept > 0)); then
    unset XDG_CONFIG_HOME XDG_DATA_HOME
    mkdir -p "$scratch/home/velmo/.config" "$scratch/home/velmo/.local/share/velmo"
    printf '[Software]\nVelmo_calc\\archive\\1250=yes\n' >"$scratch/home/velmo/.config/Velmo_calc.ini"
    awk -v n="$kept" 'BEGIN {
        srand(1250); print "velmo archive 1"
        for (i = 0; i < n; i++) { a = int(rand() * 100000) / 100; b = int(rand() * 1000)
            printf "%.2f*%d=%.2f\n", a, b, a * b }
    }' >"$scratch/home/velmo/.local/share/velmo/archive"
fi

# one_run NAME PROGRAM: prints "map_ms paint_ms rss_kib cpu_ms"
one_run() {
    local name=$1 program=$2 report=$scratch/report line pid
    mkdir -p "$scratch/home/$name"
    : >"$report"
    HOME=$scratch/home/$name "$probe" "$program" >"$report" &
    local probe_pid=$!
    until grep -q 'pid=' "$report"; do
        kill -0 "$probe_pid" 2>/dev/null || break
        sleep 0.02
    done
    line=$(cat "$report")
    pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
    sleep 1.5 # idle: whatever was put off until after the first paint has run by now
    local rss=NA cpu=NA
    if [[ -r /proc/$pid/status ]]; then
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        cpu=$(awk -v hz="$(getconf CLK_TCK)" '{printf "%d", ($14 + $15) * 1000 / hz}' \
            "/proc/$pid/stat")
        kill "$pid" 2>/dev/null
    fi
    wait "$probe_pid" 2>/dev/null || true
    echo "$(sed -n 's/.*map_ms=\([-0-9.]*\).*/\1/p' <<<"$line")" \
        "$(sed -n 's/.*paint_ms=\([-0-9.]*\).*/\1/p' <<<"$line")" "$rss" "$cpu"
}

one_run velmo "$velmo" >/dev/null
one_run bare "$bare" >/dev/null
for _ in $(seq "$runs"); do
    one_run velmo "$velmo" >>"$scratch/velmo.runs"
    one_run bare "$bare" >>"$scratch/bare.runs"
done

# median FILE COLUMN
median() {
    awk -v c="$2" '$c != "NA" && $c >= 0 {print $c}' "$1" | sort -g |
        awk '{v[NR] = $1} END {print NR ? ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) : "NA"}'
}
row() {
    local title=$1 column=$2 unit=$3 scale=$4
    awk -v t="$title" -v u="$unit" -v s="$scale" -v b="$(median "$scratch/bare.runs" "$column")" \
        -v v="$(median "$scratch/velmo.runs" "$column")" \
        'BEGIN {printf "| %-13s | %10.1f %-3s | %10.1f %-3s | %5.2fx |\n", t, b / s, u, v / s, u, v / b}'
}
echo "$runs interleaved runs, medians, QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}, $kept kept equalities"
echo "|               | bare Qt window | velmo          | ratio  |"
echo "|---------------|----------------|----------------|--------|"
row "window mapped" 1 ms 1
row "first paint" 2 ms 1
row "CPU" 4 ms 1
row "RSS" 3 MiB 1024
