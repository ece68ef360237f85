#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop, under weston's headless back end.
#   wayland.sh VELMO OUT_DIR native   runs it natively on Wayland: it shows its window, answers a
#                                     typed expression, offers no float pin and quits cleanly.
#   wayland.sh VELMO OUT_DIR choice   checks which window system it picks when an X display
#                                     (XWayland on a desktop) is there as well.
# A compositor takes no keys from other clients, so the program types through its --self-test
# start-up mode and reports what its window shows.
set -euo pipefail
velmo=${1:?usage: wayland.sh VELMO OUT_DIR native|choice}
out=${2:?}
mode=${3:?}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools weston xdpyinfo
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"
    exit 77
fi

weston_pid=""
stop_weston() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
        weston_pid=""
    fi
}
trap 'stop_weston; cleanup' EXIT

# weston keeps its socket in a runtime folder of our own, which nobody else may read.
export XDG_RUNTIME_DIR="$out/runtime"
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=velmo-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$out/weston.log" 2>&1 &
weston_pid=$!
weston_listens() {
    kill -0 "$weston_pid" 2>/dev/null || { cat "$out/weston.log" >&2; fail "weston ended at its start"; }
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]
}
poll 100 weston_listens || fail "weston did not start within 10 s"

# Settings stay out of the user's own; the toolkit's caches are still held at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export XDG_CONFIG_HOME="$out/config"
unset QT_QPA_PLATFORM DISPLAY

# Runs velmo --self-test with the keys "2+3" and Enter, extra arguments after; the report lands in
# $log and the exit status must be 0.
self_test() {
    timeout 60 "$velmo" --self-test=$'2+3\n' "$@" >"$log" 2>&1 \
        || fail "velmo $* ended with status $? (a clean quit is 0)"
}
reported() {
    sed -n "s/^$1: //p" "$log"
}

case $mode in
native)
    rm -rf "$XDG_CONFIG_HOME"
    self_test
    [[ $(reported platform) == wayland ]] \
        || fail "with only Wayland there the platform is '$(reported platform)'"
    [[ $(reported window) == "shown 300x300" ]] || fail "the window is '$(reported window)'"
    [[ $(reported line) == 5 ]] || fail "2+3 and Enter left '$(reported line)' in the line"
    reported control | grep -q . || fail "the report names no control"
    if reported control | grep -qi 'поплавок'; then
        fail "the float pin is offered on Wayland"
    fi
    # A float mode saved on X11 is neither applied nor overwritten here.
    mkdir -p "$XDG_CONFIG_HOME"
    printf '[Software]\nVelmo_calc\\float\\1250=yes\n' >"$XDG_CONFIG_HOME/Velmo_calc.ini"
    self_test
    grep -qxF 'Velmo_calc\float\1250=yes' "$XDG_CONFIG_HOME/Velmo_calc.ini" \
        || fail "the saved float mode was changed on Wayland"
    echo "ok: native Wayland window answers 2+3 with 5, offers no float pin and quits with 0"
    ;;
choice)
    # Each row: what the environment holds, extra arguments, the platform expected.
    check() {
        local what=$1 expected=$2
        shift 2
        self_test "$@"
        [[ $(reported platform) == "$expected" ]] \
            || fail "$what: the platform is '$(reported platform)', not $expected"
        echo "ok: $what: $expected"
    }
    rm -rf "$XDG_CONFIG_HOME"
    start_display 190 219 || fail "no X display could be started"
    check "X and Wayland, no choice made" xcb
    reported control | grep -qi 'поплавок' || fail "the float pin is not offered on X11"
    QT_QPA_PLATFORM=wayland check "X and Wayland, QT_QPA_PLATFORM=wayland" wayland
    check "X and Wayland, -platform wayland" wayland -platform wayland
    x_display=$DISPLAY
    unset DISPLAY
    check "Wayland only" wayland
    DISPLAY=:$((${x_display#:} + 1000)) check "Wayland and a DISPLAY nobody answers" wayland
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
