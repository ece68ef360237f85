#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs of the real calculator on a private X server with a window manager: a user builds a
# power, a root, a function and an operator in their dialogs and finds each at the end of the
# expression line, also with one Enter in an open drop-down list; Escape, the close box and Escape
# in an open list deliver nothing and leave the line taking keys. The conversion dialog, opened
# from the main menu, converts with its first texts and with systems chosen from its menus; a
# digit typed in the legend lands in the expression line. Each dialog opens centred with its own
# client size; dialoggeometry.sh opens them again and again under several window managers.
#
# Usage: dialogs.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: dialogs.sh VELMO OUTPUT_DIR}
out=${2:?usage: dialogs.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop xwininfo openbox

start_desktop 140 189

screen_width=1280
screen_height=1024
main_title="Velmo калькулятор+ v 1.0"

# The calculator's buttons, at their centres.
power_button=(177 206)
root_button=(177 237)
extra_button=(195 268)
bits_button=(267 237)
legend_button=(225 170)
clear_button=(77 268)
one_button=(25 175)

# The list box of the extra functions and bit operations dialogs.
list_box=(100 18)

only_main_visible() {
    poll 30 visible_count_is 1
}

# Waits for every dialog to be gone and the main window to be active again.
wait_main() {
    only_main_visible || fail "$1 left the dialog open"
    wait_active "$main_title" >/dev/null
}

# Clicks a button of the main window and waits for the dialog called $3 to be active.
open_dialog() {
    click_in "$window" "$1" "$2"
    dialog=$(wait_active "$3")
}

frame_reported() {
    extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true)
    [[ -n $extents ]]
}

# The dialog's frame in device pixels: sets left right top bottom (the frame's widths) and
# frame_x frame_y frame_w frame_h (its outer rectangle on the screen).
read_frame() {
    local info extents=""
    poll 30 frame_reported || fail "the window manager never framed the dialog"
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    info=$(xwininfo -id "$dialog")
    frame_x=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - left))
    frame_y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - top))
    frame_w=$(($(sed -n 's/.*Width: *//p' <<<"$info") + left + right))
    frame_h=$(($(sed -n 's/.*Height: *//p' <<<"$info") + top + bottom))
}

# True when the client area is $1×$2 and the frame is centred on the screen.
frame_fits() {
    read_frame
    local client_w=$((frame_w - left - right)) client_h=$((frame_h - top - bottom))
    ((client_w == $1 && client_h == $2)) || return 1
    centre_x=$(((screen_width - frame_w) / 2))
    centre_y=$(((screen_height - frame_h) / 2))
    ((frame_x - centre_x <= 1 && centre_x - frame_x <= 1)) || return 1
    ((frame_y - centre_y <= 1 && centre_y - frame_y <= 1))
}

# Waits for the dialog, just opened for the first time, to have the client area $1×$2 and its
# frame centred on the screen; the window manager frames it a little after it is shown.
expect_frame() {
    poll 30 frame_fits "$1" "$2" \
        || fail "the dialog's client area is $((frame_w - left - right))x$((frame_h - top - bottom))" \
            "in a frame at $frame_x,$frame_y, expected $1x$2 centred at $centre_x,$centre_y"
    echo "ok: client area $1x$2 centred at $frame_x,$frame_y (frame $left $right $top $bottom)"
}

# The expression line's text, copied through the clipboard from the line itself.
line_text() {
    click_in "$window" 150 145
    copy_with ctrl+a ctrl+c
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
    copy_with ctrl+a ctrl+c
}

expect_field() {
    local text
    text=$(field_text "$1" "$2")
    [[ $text == "$3" ]] || fail "the field at $1,$2 holds '$text', expected '$3'"
    echo "ok: the field at $1,$2 holds '$3'"
}

# Clicks the system button at (x, y) of the dialog and chooses the menu's item $3 (1 first).
choose_system() {
    local count
    count=$(visible_windows | wc -l)
    opens_popup click_in "$dialog" "$1" "$2"
    local moves
    moves=$(printf 'Down %.0s' $(seq "$3"))
    # shellcheck disable=SC2086
    xdotool key --delay 150 $moves Return
    poll 30 visible_count_is "$count" || fail "the system menu stayed open"
}

# Clicks the close box, the rightmost button of the dialog's caption bar.
click_close_box() {
    read_frame
    xdotool mousemove --sync $((frame_x + frame_w - 12)) $((frame_y + top / 2)) click 1
}

launch
visible_count_is 1 || fail "a dialog is visible at start-up"

# Power: 2, Tab, 10, Enter.
clear_line
open_dialog "${power_button[@]}" "x^y"
expect_frame 193 144
xdotool key --delay 100 2 Tab 1 0 Return
wait_main "Enter"
expect_line "2^10"

# Root: 16 and the OK button.
clear_line
open_dialog "${root_button[@]}" "корень"
expect_frame 179 98
xdotool key --delay 100 1 6
click_in "$dialog" 45 72
wait_main "OK"
expect_line "sqrt(16)"

# Extra functions: "sin" from the list (its second row below the box), argument 30, Enter.
clear_line
open_dialog "${extra_button[@]}" "Доп. действия"
expect_frame 197 130
opens_popup click_in "$dialog" "${list_box[@]}"
click_in "$dialog" 100 59
click_in "$dialog" 100 70
xdotool key --delay 100 3 0 Return
wait_main "Enter"
expect_line "sin(30)"

# Bit operations: "xor" (the third row) and OK.
clear_line
open_dialog "${bits_button[@]}" "Битовые операции"
expect_frame 195 85
opens_popup click_in "$dialog" "${list_box[@]}"
click_in "$dialog" 100 79
click_in "$dialog" 45 57
wait_main "OK"
expect_line " xor "

# One Enter in the open list chooses the highlighted item and runs OK: the item after "sin" with
# the argument kept, then the item before "xor".
clear_line
open_dialog "${extra_button[@]}" "Доп. действия"
opens_popup click_in "$dialog" "${list_box[@]}"
xdotool key --delay 100 Down Return
wait_main "Enter in the open list"
expect_line "cos(30)"
open_dialog "${bits_button[@]}" "Битовые операции"
opens_popup click_in "$dialog" "${list_box[@]}"
xdotool key --delay 100 Up Return
wait_main "Enter in the open list"
expect_line "cos(30) or "

# Escape in the open list closes it and the dialog, and delivers nothing.
clear_line
click_in "$window" "${one_button[@]}"
open_dialog "${extra_button[@]}" "Доп. действия"
opens_popup click_in "$dialog" "${list_box[@]}"
xdotool key --delay 100 Down Escape
wait_main "Escape in the open list"
expect_line "1"

# Escape in the power dialog delivers nothing.
open_dialog "${power_button[@]}" "x^y"
xdotool key --delay 100 5 Escape
wait_main "Escape"
expect_line "1"

# The close box of the root dialog: nothing delivered, and the main window takes keys again
# with the focus flag right, whichever control has the focus.
clear_line
open_dialog "${root_button[@]}" "корень"
click_close_box
wait_main "the close box"
xdotool key --delay 100 7
click_in "$window" 150 145
xdotool key --delay 100 End 8
expect_line "78"

# The conversion dialog from the main menu: 9 in the decimal alphabet written with "ABCDEF" is BD.
open_conversion
expect_frame 318 135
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
holds 5 visible_count_is 2 || fail "Escape closed the conversion dialog"
# Out of the way of the expression line, which the checks read.
xdotool windowmove --sync "$dialog" 0 0
expect_line "78"

# The legend: 7 pressed on its list is appended to the line; Escape leaves it open.
open_dialog "${legend_button[@]}" "Расшифровка обозначений"
click_in "$dialog" 100 40
xdotool key --delay 100 7 Escape
holds 5 visible_count_is 3 || fail "Escape closed the legend"
xdotool windowmove --sync "$dialog" 0 300
expect_line "787"

if command -v import >/dev/null 2>&1; then
    open_dialog "${extra_button[@]}" "Доп. действия"
    opens_popup click_in "$dialog" "${list_box[@]}"
    import -window root "$out/dialogs.png"
    echo "screenshot: $out/dialogs.png"
    xdotool key Escape
fi
echo "ok: the dialogs build their pieces"
