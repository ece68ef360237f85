#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop, under weston.
#   wayland.sh VELMO OUT_DIR native   runs it natively on Wayland: it shows its window, answers a
#                                     typed expression, offers no float pin and quits cleanly.
#   wayland.sh VELMO OUT_DIR choice   checks which window system it picks when an X display
#                                     (XWayland on a desktop) is there as well.
#   wayland.sh VELMO OUT_DIR popups   types into its open main menu and archive menu through the
#                                     compositor: the keys are the menus' alone.
# A compositor takes no keys from other clients and shows them nothing of its windows. The first
# two modes run weston's headless back end, and the program types through its --self-test start-up
# mode and reports what its window shows. The third runs weston inside a private X server, which
# hands weston the keys and clicks of xdotool as a keyboard and a mouse would; the program reports
# its line when it closes.
set -euo pipefail
velmo=${1:?usage: wayland.sh VELMO OUT_DIR native|choice|popups}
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
backend=(--backend=headless-backend.so)
if [[ $mode == popups ]]; then
    require_tools Xvfb xdpyinfo xdotool import
    start_display 350 379 || fail "no X display could be started"
    # One output in an X window at the screen's top-left corner; the kiosk shell centres the
    # calculator's fixed-size window on it.
    backend=(--backend=x11-backend.so --use-pixman --width=800 --height=600
        --shell=kiosk-shell.so)
fi
weston "${backend[@]}" --socket="$WAYLAND_DISPLAY" --idle-time=0 \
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
unset QT_QPA_PLATFORM
x_display=${DISPLAY:-}
unset DISPLAY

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
popups)
    rm -rf "$XDG_CONFIG_HOME"
    export DISPLAY=$x_display
    # The calculator's window, 300×300, centred on the 800×600 output.
    ox=250 oy=150
    # A hash of the screen's pixels in the rectangle W x H at window point (x, y).
    region() {
        import -window root -crop "$3x$4+$((ox + $1))+$((oy + $2))" rgb:- 2>/dev/null | md5sum
    }
    region_differs() {
        [[ $(region "$@") != "$mark" ]]
    }
    click_at() {
        xdotool mousemove $((ox + $1)) $((oy + $2)) click "${3:-1}"
    }
    # Clicks with button $3 at window point ($1, $2), which opens a menu at the pointer, and waits
    # for the menu over the archive list, to its lower right.
    open_menu() {
        xdotool mousemove $((ox + $1)) $((oy + $2))
        mark=$(region $(($1 + 10)) $(($2 + 10)) 60 30)
        click_at "$1" "$2" "$3"
        poll 50 region_differs $(($1 + 10)) $(($2 + 10)) 60 30 || fail "$4 did not open"
    }
    menu_closed() {
        ! region_differs "$@"
    }
    # Types the keys "$@" into the open menu, the last one closing it, and waits for it to go.
    type_into_menu() {
        local x=$1 y=$2
        shift 2
        xdotool key --delay 150 "$@"
        poll 50 menu_closed $((x + 10)) $((y + 10)) 60 30 || fail "the menu stayed open"
    }

    mark=$(region 20 5 100 25)
    env -u DISPLAY "$velmo" --report-at-exit >"$log" 2>&1 &
    velmo_pid=$!
    # A failure shows the screen: weston's output is on it.
    window=weston
    poll 300 region_differs 20 5 100 25 || fail "the calculator showed no window within 30 s"

    # The line gets 2+3 and Enter: 5, and 2+3=5 in the archive.
    click_at 150 145
    xdotool key --delay 100 2 plus 3 Return
    # The main menu from its strip; 1 9 typed into it, Escape.
    open_menu 200 45 1 "the main menu"
    type_into_menu 200 45 1 9 Escape
    # The archive's menu on its first row; 4 6 typed into it, Escape.
    click_at 100 65
    open_menu 100 65 3 "the archive's menu"
    type_into_menu 100 65 4 6 Escape

    click_at 278 17
    velmo_ended() {
        ! kill -0 "$velmo_pid" 2>/dev/null
    }
    poll 100 velmo_ended || fail "the close button did not end the calculator"
    status=0
    wait "$velmo_pid" || status=$?
    velmo_pid=""
    ((status == 0)) || fail "velmo ended with status $status"
    [[ $(reported platform) == wayland ]] || fail "the platform is '$(reported platform)'"
    [[ $(reported line) == 5 ]] \
        || fail "keys typed into the open menus left '$(reported line)' in the line, not 5"
    echo "ok: on Wayland, keys typed into the open main menu and archive menu stay there"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
