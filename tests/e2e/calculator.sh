#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calculator on a private X server with a window manager, as on a desktop: a user clicks
# 2 + 3 =, types 7 m 2 Enter, copies each equality from the archive through its popup menu, types
# into the clicked line after each change of the window's state (float on and off, lite and normal
# view, minimise and restore), drags the window by its background with each mouse button, and
# closes the program with its own button. A short run without a window manager follows.
#
# Usage: calculator.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: calculator.sh VELMO OUTPUT_DIR}
out=${2:?usage: calculator.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox

start_display 91 139 || fail "no X display could be started"
echo "X server on $DISPLAY"
start_window_manager
isolate_program
echo "openbox runs"

# Waits up to five seconds for velmo to end and checks that it ended well.
expect_exit() {
    for _ in $(seq 50); do
        kill -0 "$velmo_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$velmo_pid" 2>/dev/null && fail "velmo $1 did not end within 5 s"
    local status=0
    wait "$velmo_pid" || status=$?
    velmo_pid=""
    [[ $status -eq 0 ]] || fail "velmo $1 ended with status $status"
}

# A left click at (x, y) of the calculator's window.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

# Without a window manager nothing hands out the keyboard focus: give it to the calculator. (With
# one, this does no harm.)
keys() {
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
    sleep 0.3
}

# Copies the whole equality of archive row $1 (0 first) through the archive's popup menu and
# checks that the clipboard then holds $2.
expect_archived() {
    local row=$1 expected=$2
    # The list starts at (10, 55) and its rows are 20 pixels high.
    local y=$((55 + 20 * row + 10))
    click_at 100 "$y"
    xdotool mousemove --window "$window" 100 "$y" click 3
    for _ in $(seq 20); do
        sleep 0.1
        (($(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null | wc -l) > 1)) && break
    done
    (($(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null | wc -l) > 1)) \
        || fail "a right click on archive row $row opened no popup menu"
    sleep 0.3
    # Copy to the clipboard (second item), into its submenu, the whole equality (third item).
    xdotool key --delay 150 Down Down Right Down Down Return
    local copied=""
    for _ in $(seq 10); do
        sleep 0.3
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ $copied == "$expected" ]] && break
    done
    [[ $copied == "$expected" ]] \
        || fail "archive row $row: the clipboard holds '$copied', expected '$expected'"
    echo "ok: archive row $row is $expected"
}

# The information box instead of the calculator.
launch /ih
[[ $(xdotool getwindowname "$window") == "Velmo Studio Info" ]] \
    || fail "the /ih switch showed '$(xdotool getwindowname "$window")'"
keys Return
expect_exit "/ih"
echo "ok: /ih shows the information box and ends"

launch
title=$(xdotool getwindowname "$window")
[[ $title == "Velmo калькулятор+ v 1.0" ]] || fail "the window is called '$title'"

# 2 + 3 and "=", each at the centre of its button.
click_at 60 175
click_at 128 175
click_at 95 175
click_at 228 237
expect_archived 0 "2+3=5"

# The clear button takes the focus from the list, so the keys go to the key dispatcher.
click_at 77 268
keys 7 m 2 Return
expect_archived 1 "7 mod 2=1"
expect_archived 0 "2+3=5"

if command -v import >/dev/null 2>&1; then
    import -window "$window" "$out/calculator.png"
    echo "screenshot: $out/calculator.png"
else
    echo "note: ImageMagick's import is missing, no screenshot taken"
fi

# Clicks the expression line, types 7 8 BackSpace 9 over its selected text, and checks through the
# clipboard that the line then holds exactly "79": each key reached the line once, and the key
# routing added nothing of its own.
expect_typing_in_line() {
    local state=$1
    click_at 150 145
    [[ -n $wm_pid ]] || xdotool windowfocus --sync "$window"
    xdotool key --delay 100 ctrl+a 7 8 BackSpace 9
    sleep 0.2
    xdotool key --delay 100 ctrl+a ctrl+c
    local copied=""
    for _ in $(seq 10); do
        sleep 0.2
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ $copied == 79 ]] && break
    done
    [[ $copied == 79 ]] || fail "after $state, typing 7 8 BackSpace 9 into the line gave '$copied'"
    echo "ok: after $state the line takes each key once"
}

# Chooses a view from the main menu: "Вид", into its submenu, item $1 (1 normal, 2 lite).
choose_view() {
    click_at 128 37
    local moves="Down Right"
    (($1 == 2)) && moves="$moves Down"
    # shellcheck disable=SC2086
    xdotool key --delay 150 $moves Return
    sleep 0.5
}

window_place() {
    xdotool getwindowgeometry "$window" | awk '/Position:/ { print $2 }'
}

# Presses button $1 on the background at (5, 100), moves the mouse by (40, 30), releases: the
# window must have followed, and must stay put afterwards.
expect_drag() {
    local button=$1 before after
    before=$(window_place)
    xdotool mousemove --window "$window" 5 100 mousedown "$button"
    sleep 0.2
    xdotool mousemove_relative --sync 20 15
    sleep 0.1
    xdotool mousemove_relative --sync 20 15 mouseup "$button"
    sleep 0.5
    after=$(window_place)
    local bx=${before%,*} by=${before#*,} ax=${after%,*} ay=${after#*,}
    ((ax - bx == 40 && ay - by == 30)) \
        || fail "a drag with button $button moved the window from $before to $after"
    # The drag ends with the button's release: the window stays when the pointer moves on.
    xdotool mousemove_relative --sync 30 30
    sleep 0.3
    [[ $(window_place) == "$after" ]] \
        || fail "the window kept following the pointer after button $button was released"
    echo "ok: a drag with mouse button $button moves the window"
}

expect_typing_in_line "start-up"
click_at 250 17
expect_typing_in_line "float on"
click_at 250 17
expect_typing_in_line "float off"
choose_view 2
expect_typing_in_line "the lite view"
choose_view 1
expect_typing_in_line "the normal view"
click_at 224 17
for _ in $(seq 20); do
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q Iconic && break
    sleep 0.1
done
xprop -id "$window" WM_STATE 2>/dev/null | grep -q Iconic || fail "the minimise button did nothing"
xdotool windowactivate --sync "$window"
sleep 0.5
expect_typing_in_line "minimise and restore"
for button in 1 3 2; do
    expect_drag "$button"
done

# The close button.
click_at 278 17
expect_exit "after its close button"
echo "ok: the close button ends the program"

# Without a window manager, as a bare X server runs it: the keys still reach the line once.
stop_window_manager
launch
expect_typing_in_line "start-up without a window manager"
click_at 250 17
expect_typing_in_line "float on without a window manager"
click_at 278 17
expect_exit "after its close button without a window manager"
echo "ok: without a window manager too"
