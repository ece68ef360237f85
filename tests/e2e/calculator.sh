#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calculator on a private X server with a window manager, as on a desktop: a user clicks
# 2 + 3 =, types 7 m 2 Enter, copies each equality from the archive through its popup menu, clicks
# through a tooltip, types into the clicked line after each change of the window's state (float on
# and off, lite and normal view, minimise and restore), drags the window by its background with
# each mouse button, and closes the program with its own button; at a scale of 1.75 it switches to
# the lite view and back. A short run without a window manager follows.
#
# Usage: calculator.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: calculator.sh VELMO OUTPUT_DIR}
out=${2:?usage: calculator.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox

start_desktop 91 139
echo "openbox runs"

velmo_ended() {
    ! kill -0 "$velmo_pid" 2>/dev/null
}

# Waits up to five seconds for velmo to end and checks that it ended well.
expect_exit() {
    poll 50 velmo_ended || fail "velmo $1 did not end within 5 s"
    local status=0
    wait "$velmo_pid" || status=$?
    velmo_pid=""
    [[ $status -eq 0 ]] || fail "velmo $1 ended with status $status"
}

# A left click at (x, y) of the calculator's window.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Without a window manager nothing hands out the keyboard focus: give it to the calculator. (With
# one, this does no harm.)
keys() {
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
}

# Copies the whole equality of archive row $1 (0 first) through the archive's popup menu and
# checks that the clipboard then holds $2.
expect_archived() {
    local row=$1 expected=$2
    open_archive_copy_menu "$row"
    # The whole equality (third item).
    local copied
    copied=$(copy_with Down Down Return)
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

# Clicks the expression line, types the digit $2, 8, BackSpace and the digit $3 over its selected
# text, and checks through the clipboard that the line then holds exactly "$2$3": each key reached
# the line once, and the key routing added nothing of its own. Each state types digits of its own,
# so a line left as an earlier state left it fails.
expect_typing_in_line() {
    local state=$1 first=$2 last=$3
    click_at 150 145
    [[ -n $wm_pid ]] || xdotool windowfocus --sync "$window"
    local copied
    copied=$(copy_with ctrl+a "$first" 8 BackSpace "$last" ctrl+a ctrl+c)
    [[ $copied == "$first$last" ]] \
        || fail "after $state, typing $first 8 BackSpace $last into the line gave '$copied'"
    echo "ok: after $state the line takes each key once"
}

window_height_is() {
    [[ $(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }') == "300x$1" ]]
}

# Chooses a view from the main menu: "Вид", into its submenu, item $1 (1 normal, 2 lite), and
# waits for the window to take the view's height.
choose_view() {
    opens_popup click_at 128 37
    xdotool key --delay 150 Down
    opens_popup xdotool key Right
    (($1 == 2)) && xdotool key Down
    xdotool key Return
    local height=300
    (($1 == 2)) && height=160
    poll 50 window_height_is "$height" || fail "the window did not take the height $height"
    poll 30 visible_count_is 1 || fail "the main menu stayed open"
}

# Clicks the float button and waits for the window manager to show the window above the others,
# or no longer.
switch_float() {
    click_at 250 17
    if [[ $1 == on ]]; then
        poll 50 stays_on_top || fail "the float button did not keep the window on top"
    else
        poll 50 not_on_top || fail "the float button left the window on top"
    fi
}

stays_on_top() {
    xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}

not_on_top() {
    ! stays_on_top
}

is_minimised() {
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q Iconic
}

window_place() {
    xdotool getwindowgeometry "$window" | awk '/Position:/ { print $2 }'
}

window_place_is() {
    [[ $(window_place) == "$1" ]]
}

# Nudges the pointer and puts it back, so that whatever follows it sees it move, and checks that
# the window is at $1: a drag's first moves may come before the drag has taken the pointer.
nudged_to() {
    xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0
    window_place_is "$1"
}

# Presses button $1 on the background at (5, 100), moves the mouse by (40, 30), releases: the
# window must have followed, and must stay put afterwards.
expect_drag() {
    local button=$1 before after
    before=$(window_place)
    xdotool mousemove --window "$window" 5 100 mousedown "$button"
    xdotool mousemove_relative --sync 20 15
    xdotool mousemove_relative --sync 20 15
    local bx=${before%,*} by=${before#*,}
    local expected="$((bx + 40)),$((by + 30))"
    # Where the window never gets there, the check after the release says so.
    poll 30 nudged_to "$expected" || true
    xdotool mouseup "$button"
    after=$(window_place)
    [[ $after == "$expected" ]] \
        || fail "a drag with button $button moved the window from $before to $after"
    # The drag ends with the button's release: the window stays when the pointer moves on.
    xdotool mousemove_relative --sync 30 30
    holds 5 window_place_is "$after" \
        || fail "the window kept following the pointer after button $button was released"
    echo "ok: a drag with mouse button $button moves the window"
}

# A tooltip lets clicks through to the window under it. xʸ (145, 191) shows its tip once, is
# clicked and opens the power dialog; the dialog closes, the pointer still rests on xʸ, and the
# tip shows again 20 pixels lower, over the top of √x (145, 222): a click there at once opens the
# root dialog.
xdotool mousemove --window "$window" 177 200
poll 30 tooltip_shown || fail "resting on xʸ showed no tooltip"
click_at 177 200
wait_active "x^y" >/dev/null
xdotool key Escape
poll 50 is_active "$window" || fail "the power dialog did not give the calculator back the focus"
poll 30 tooltip_shown || fail "xʸ showed no tooltip after the power dialog closed"
click_at 182 228
wait_active "корень" >/dev/null
xdotool key Escape
poll 50 is_active "$window" || fail "the root dialog did not give the calculator back the focus"
echo "ok: a click through xʸ's tooltip opens the root dialog"

expect_typing_in_line "start-up" 7 9
switch_float on
expect_typing_in_line "float on" 1 2
switch_float off
expect_typing_in_line "float off" 3 4
choose_view 2
expect_typing_in_line "the lite view" 5 6
choose_view 1
expect_typing_in_line "the normal view" 2 1
click_at 224 17
poll 20 is_minimised || fail "the minimise button did nothing"
xdotool windowactivate --sync "$window"
poll 50 is_active "$window" || fail "the window did not come back active from the taskbar"
expect_typing_in_line "minimise and restore" 4 3
for button in 1 3 2; do
    expect_drag "$button"
done

# The close button.
click_at 278 17
expect_exit "after its close button"
echo "ok: the close button ends the program"

window_size() {
    xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }'
}

window_size_is() {
    [[ $(window_size) == "$1" ]]
}

# At a fractional scale the lite view and back leave the window as it started: 300 logical pixels
# are 525 device pixels at 1.75, and the skin's border runs along its last row and column.
QT_SCALE_FACTOR=1.75 launch
window_size_is 525x525 || fail "at 1.75 the window starts $(window_size), not 525x525"
for step in "2 525x280" "1 525x525"; do
    read -r view size <<<"$step"
    # The menu strip at (140, 45), "Вид", into its submenu, the view.
    opens_popup xdotool mousemove --window "$window" 245 79 click 1
    xdotool key --delay 150 Down
    opens_popup xdotool key Right
    ((view == 2)) && xdotool key Down
    xdotool key Return
    poll 50 window_size_is "$size" || fail "at 1.75 view $view left the window $(window_size), not $size"
done
click_at 487 30
expect_exit "after its close button at 1.75"
echo "ok: at 1.75 the lite view and back leave the window 525x525"

# Without a window manager, as a bare X server runs it: the keys still reach the line once.
stop_window_manager
launch
expect_typing_in_line "start-up without a window manager" 6 5
click_at 250 17
expect_typing_in_line "float on without a window manager" 9 7
click_at 278 17
expect_exit "after its close button without a window manager"
echo "ok: without a window manager too"
