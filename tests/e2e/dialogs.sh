#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs of the real calculator on a private X server with a window manager: a user builds a
# power, a root, a function and an operator in their dialogs and finds each at the end of the
# expression line; Escape and the close box deliver nothing and leave the line taking keys. The
# conversion dialog, opened from the main menu, converts with its first texts and with systems
# chosen from its menus; a digit typed in the legend lands in the expression line.
#
# Usage: dialogs.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: dialogs.sh VELMO OUTPUT_DIR}
out=${2:?usage: dialogs.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox

start_display 140 189 || fail "no X display could be started"
echo "X server on $DISPLAY"
# A window manager frames the dialogs, activates windows and hands out the focus, as on a desktop.
start_window_manager
isolate_program

# A left click at (x, y) of window $1 (client coordinates).
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

# The calculator's buttons, at their centres.
power_button=(177 206)
root_button=(177 237)
extra_button=(195 268)
bits_button=(267 237)
clear_button=(77 268)
one_button=(25 175)

# The visible windows of the program, leaving out a tooltip that the pointer resting on a button
# may have brought up.
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || echo "$id"
    done
}

# Waits up to three seconds for the main window to be the program's only visible window.
only_main_visible() {
    for _ in $(seq 30); do
        [[ $(visible_windows | wc -l) -eq 1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the active window to be the one called $1 and prints its id.
wait_active() {
    local id name
    for _ in $(seq 30); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        if [[ $name == "$1" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "the active window is '$name', not '$1'"
}

# Clicks a button of the main window and waits for the dialog called $3 to be active.
open_dialog() {
    click_in "$window" "$1" "$2"
    dialog=$(wait_active "$3")
    sleep 0.3
}

# The dialog's frame: sets left right top bottom (the frame's widths) and frame_x frame_y
# frame_w frame_h (its outer rectangle on the screen).
read_frame() {
    local info extents=""
    # The window manager sets the extents once it has framed the window; under load that can
    # come a little after the window is active.
    for _ in $(seq 30); do
        extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true)
        [[ -n $extents ]] && break
        sleep 0.1
    done
    [[ -n $extents ]] || fail "the window manager never framed the dialog"
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    info=$(xwininfo -id "$dialog")
    frame_x=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - left))
    frame_y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - top))
    frame_w=$(($(sed -n 's/.*Width: *//p' <<<"$info") + left + right))
    frame_h=$(($(sed -n 's/.*Height: *//p' <<<"$info") + top + bottom))
}

# Checks the dialog's outer size (frame included) and that it is centred on the 1280×1024 screen.
expect_frame() {
    read_frame
    [[ "${frame_w}x$frame_h" == "$1x$2" ]] \
        || fail "the dialog's outer size is ${frame_w}x$frame_h, expected $1x$2"
    [[ "$frame_x,$frame_y" == "$(((1280 - $1) / 2)),$(((1024 - $2) / 2))" ]] \
        || fail "the dialog's frame is at $frame_x,$frame_y, not centred"
    echo "ok: outer size ${frame_w}x$frame_h at $frame_x,$frame_y (frame $left $right $top $bottom)"
}

# The expression line's text, copied through the clipboard from the line itself. Leaves the
# focus on a keypad button.
line_text() {
    click_in "$window" 150 145
    xdotool key --delay 100 ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

expect_line() {
    local text
    text=$(line_text)
    [[ $text == "$1" ]] || fail "the line holds '$text', expected '$1'"
    echo "ok: the line holds '$1'"
}

clear_line() {
    click_in "$window" "${clear_button[@]}"
}

# The text of the dialog's field at (x, y), copied through the clipboard.
field_text() {
    click_in "$dialog" "$1" "$2"
    xdotool key --delay 100 ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

expect_field() {
    local text
    text=$(field_text "$1" "$2")
    [[ $text == "$3" ]] || fail "the field at $1,$2 holds '$text', expected '$3'"
    echo "ok: the field at $1,$2 holds '$3'"
}

# Clicks the system button at (x, y) of the dialog and chooses the menu's item $3 (1 first).
choose_system() {
    click_in "$dialog" "$1" "$2"
    local moves
    moves=$(printf 'Down %.0s' $(seq "$3"))
    # shellcheck disable=SC2086
    xdotool key --delay 150 $moves Return
    sleep 0.3
}

launch
[[ $(visible_windows | wc -l) -eq 1 ]] || fail "a dialog is visible at start-up"
# Clipboard reading needs something there first, or xclip would wait for nothing.
clear_line

# Power: 2, Tab, 10, Enter.
open_dialog "${power_button[@]}" "x^y"
expect_frame 199 169
xdotool key --delay 100 2 Tab 1 0 Return
sleep 0.3
expect_line "2^10"

# Root: 16 and the OK button.
clear_line
open_dialog "${root_button[@]}" "корень"
expect_frame 185 123
xdotool key --delay 100 1 6
click_in "$dialog" 45 72
expect_line "sqrt(16)"

# Extra functions: "sin" from the list (its second row below the box), argument 30, Enter.
clear_line
open_dialog "${extra_button[@]}" "Доп. действия"
expect_frame 203 155
click_in "$dialog" 100 18
click_in "$dialog" 100 59
click_in "$dialog" 100 70
xdotool key --delay 100 3 0 Return
sleep 0.3
expect_line "sin(30)"

# Bit operations: "xor" (the third row) and OK.
clear_line
open_dialog "${bits_button[@]}" "Битовые операции"
expect_frame 201 110
click_in "$dialog" 100 18
click_in "$dialog" 100 79
click_in "$dialog" 45 57
expect_line " xor "

# Escape in the power dialog delivers nothing.
clear_line
click_in "$window" "${one_button[@]}"
open_dialog "${power_button[@]}" "x^y"
sleep 0.3
xdotool key --delay 100 5 Escape
only_main_visible || fail "Escape left the power dialog open"
expect_line "1"

# The close box of the root dialog: nothing delivered, and the main window takes keys again
# with the focus flag right, whichever control has the focus.
clear_line
open_dialog "${root_button[@]}" "корень"
sleep 0.3
read_frame
# The close box is the rightmost button of the caption bar.
xdotool mousemove --sync $((frame_x + frame_w - 12)) $((frame_y + top / 2))
sleep 0.2
xdotool click 1
only_main_visible || fail "the close box left the root dialog open"
wait_active "Velmo калькулятор+ v 1.0" >/dev/null
xdotool key --delay 100 7
sleep 0.3
click_in "$window" 150 145
xdotool key --delay 100 End 8
sleep 0.3
expect_line "78"

# The conversion dialog from the main menu ("Вид" first, the conversion second): 9 in the decimal
# alphabet written with "ABCDEF" is BD.
click_in "$window" 128 37
xdotool key --delay 150 Down Down Return
dialog=$(wait_active "Перевод чисел в другие системы")
sleep 0.3
expect_frame 324 160
convert_button=(32 115)
result_field=(200 115)
number_field=(30 34)
source_systems=(299 34)
target_systems=(299 72)
click_in "$dialog" "${convert_button[@]}"
expect_field "${result_field[@]}" "BD"
# Hexadecimal source (the fourth item), FF typed, decimal target (the third item): 255.
choose_system "${source_systems[@]}" 4
click_in "$dialog" "${number_field[@]}"
xdotool key --delay 100 ctrl+a shift+f shift+f
choose_system "${target_systems[@]}" 3
click_in "$dialog" "${convert_button[@]}"
expect_field "${result_field[@]}" "255"
xdotool key --delay 100 Escape
sleep 0.3
[[ $(visible_windows | wc -l) -eq 2 ]] || fail "Escape closed the conversion dialog"
# Out of the way of the expression line, which the checks read.
xdotool windowmove "$dialog" 0 0
sleep 0.3
expect_line "78"

# The legend: 7 pressed on its list is appended to the line; Escape leaves it open.
open_dialog 225 170 "Расшифровка обозначений"
click_in "$dialog" 100 40
xdotool key --delay 100 7 Escape
sleep 0.3
[[ $(visible_windows | wc -l) -eq 3 ]] || fail "Escape closed the legend"
xdotool windowmove "$dialog" 0 300
sleep 0.3
expect_line "787"

if command -v import >/dev/null 2>&1; then
    open_dialog "${extra_button[@]}" "Доп. действия"
    click_in "$dialog" 100 18
    import -window root "$out/dialogs.png"
    echo "screenshot: $out/dialogs.png"
fi
echo "ok: the dialogs build their pieces"
