#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs of the real calculator under one window manager at one scale, as a user meets them:
# every dialog is opened six times and left a different way each time. Each time its client area
# has its own size whatever frame the window manager draws (to a device pixel), the whole frame is
# on the screen, and from the second opening on it is exactly where it was; the first opening is
# centred on the screen by its real outer size. The caption bar offers closing alone, or closing
# and minimizing for the about dialog, whose minimizing leaves the calculator on the screen.
#
# Usage: dialoggeometry.sh VELMO OUTPUT_DIR WINDOW_MANAGER SCALE
# WINDOW_MANAGER is openbox, mutter or kwin_x11. Exits 77 (skipped) when the X tools or the window
# manager are not installed; a window manager that is installed and does not start fails the test.
set -euo pipefail

usage="usage: dialoggeometry.sh VELMO OUTPUT_DIR WINDOW_MANAGER SCALE"
velmo=${1:?$usage}
out=${2:?$usage}
manager=${3:?$usage}
scale=${4:?$usage}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
case $manager in
    openbox) require_tools Xvfb xdpyinfo xdotool xprop xwininfo openbox ;;
    mutter | kwin_x11) require_tools Xvfb xdpyinfo xdotool xprop xwininfo dbus-run-session "$manager" ;;
    *) fail "$usage" ;;
esac

screen_width=1280
screen_height=1024
start_desktop 300 399 "$manager"
echo "$manager runs on $DISPLAY"
export QT_SCALE_FACTOR=$scale

# The calculator's buttons that open the dialogs, at their centres (logical pixels).
power_button=(177 206)
root_button=(177 237)
extra_button=(195 268)
bits_button=(267 237)
legend_button=(225 170)
about_strip=(66 46)

# What the window manager is told of each kind of caption bar: the Motif hints (flags, functions,
# decorations) and the actions it then allows.
close_only_hints="0x3, 0x24, 0x1a, 0x0, 0x0"
close_and_minimize_hints="0x3, 0x2c, 0x3a, 0x0, 0x0"

only_main_visible() {
    visible_count_is 1
}

no_tooltip() {
    ! tooltip_shown
}

# Opens the dialog $1 and sets `dialog` to its window once it is shown. The pointer leaves the
# calculator first, so that no tooltip of the button it rested on stands over the next one.
open_named() {
    xdotool mousemove --sync 5 5
    poll 50 no_tooltip || fail "a tooltip stays up with the pointer away from the calculator"
    case $1 in
        power) click_in "$window" "${power_button[@]}" ;;
        root) click_in "$window" "${root_button[@]}" ;;
        extra) click_in "$window" "${extra_button[@]}" ;;
        bits) click_in "$window" "${bits_button[@]}" ;;
        conversion) opens_popup click_in "$window" 128 37 && xdotool key --delay 150 Down Down Return ;;
        about) click_in "$window" "${about_strip[@]}" ;;
        legend) click_in "$window" "${legend_button[@]}" ;;
    esac
    dialog=$(wait_active "$caption")
}

frame_reported() {
    extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true)
    [[ -n $extents ]]
}

# The dialog as it is now, in device pixels: client_w client_h (its client area), left right top
# bottom (the frame's widths) and frame_x frame_y frame_w frame_h (the frame's outer rectangle).
measure() {
    local info extents=""
    frame_reported || return 1
    read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
    info=$(xwininfo -id "$dialog" 2>/dev/null) || return 1
    client_w=$(sed -n 's/.*Width: *//p' <<<"$info")
    client_h=$(sed -n 's/.*Height: *//p' <<<"$info")
    frame_x=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - left))
    frame_y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - top))
    frame_w=$((client_w + left + right))
    frame_h=$((client_h + top + bottom))
}

within() {
    local difference=$(($1 - $2))
    ((${difference#-} <= $3))
}

# True when the client area is $1×$2 logical pixels (to a device pixel) and the whole frame is on
# the screen.
sized_and_on_screen() {
    measure || return 1
    within "$client_w" $(($1 * scale)) 1 && within "$client_h" $(($2 * scale)) 1 \
        && ((frame_x >= 0 && frame_y >= 0)) \
        && ((frame_x + frame_w <= screen_width && frame_y + frame_h <= screen_height))
}

centred() {
    sized_and_on_screen "$1" "$2" \
        && within "$frame_x" $(((screen_width - frame_w) / 2)) 2 \
        && within "$frame_y" $(((screen_height - frame_h) / 2)) 2
}

at_first_place() {
    sized_and_on_screen "$1" "$2" && ((frame_x == first_x && frame_y == first_y))
}

geometry() {
    echo "client ${client_w}x$client_h, frame $left $right $top $bottom at $frame_x,$frame_y"
}

# The caption bar of the dialog offers exactly the boxes $1 (close or close-minimize). openbox and
# kwin offer minimizing to every dialog whatever the hints say: there minimizing a dialog must
# leave the calculator on the screen instead.
expect_boxes() {
    local hints actions expected=$close_only_hints
    [[ $1 == close-minimize ]] && expected=$close_and_minimize_hints
    hints=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed 's/.*= //')
    [[ $hints == "$expected" ]] || fail "$name: the Motif hints are '$hints', expected '$expected'"
    actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$name: no close action: $actions"
    [[ $actions != *MAXIMIZE* && $actions != *_NET_WM_ACTION_RESIZE* ]] \
        || fail "$name: maximizing or resizing allowed: $actions"
    if [[ $1 == close-minimize ]]; then
        [[ $actions == *_NET_WM_ACTION_MINIMIZE* ]] || fail "$name: no minimize action: $actions"
    elif [[ $manager == mutter ]]; then
        [[ $actions != *_NET_WM_ACTION_MINIMIZE* ]] || fail "$name: a minimize action: $actions"
    fi
}

main_viewable() {
    xwininfo -id "$window" | grep -q 'Map State: IsViewable'
}

dialog_iconic() {
    xprop -id "$dialog" WM_STATE | grep -q 'window state: Iconic'
}

# How far left of the frame's right edge each window manager draws the middle of its close box.
declare -A close_box_offsets=([openbox]=12 [mutter]=19 [kwin_x11]=16)

# Clicks the close box in the middle of the caption bar's height, as a user does: the pointer rests
# on it first (mutter takes no click on the frame of a window it is still bringing back).
click_close_box() {
    measure || fail "$name: the dialog has no frame"
    xdotool mousemove --sync $((frame_x + frame_w - ${close_box_offsets[$manager]})) \
        $((frame_y + top / 2)) sleep 0.3 click 1
}

# Leaves the dialog by way $1: its close box, Escape, Enter (OK), its Cancel button at ($2, $3),
# or minimizing it, which must leave the calculator on the screen.
leave_dialog() {
    case $1 in
        close-box) click_close_box ;;
        escape) xdotool key Escape ;;
        ok) xdotool key Return ;;
        cancel) click_in "$dialog" "$2" "$3" ;;
        minimize)
            xdotool windowminimize "$dialog"
            poll 30 dialog_iconic || fail "$name: minimizing did not minimize it"
            holds 3 main_viewable || fail "$name: minimizing it took the calculator off the screen"
            echo "ok: minimizing the $name dialog leaves the calculator on the screen"
            return
            ;;
    esac
    poll 50 only_main_visible || fail "$name: $1 left the dialog open"
}

# Opens the dialog $1, called $2, six times, checks its client size $3×$4 and its place each time
# and leaves it each time the next of the ways given after the size.
check_dialog() {
    name=$1 caption=$2
    local width=$3 height=$4
    shift 4
    local ways=("$@") opening way
    for opening in 1 2 3 4 5 6; do
        open_named "$name"
        if ((opening == 1)); then
            poll 50 centred "$width" "$height" \
                || fail "$name: the first opening is not centred with a client area of" \
                    "${width}x$height: $(geometry)"
            # A window manager that reports its frame only once the window is up sees it moved to
            # the centre once; it must then stay.
            holds 5 centred "$width" "$height" || fail "$name: the first opening moved: $(geometry)"
            first_x=$frame_x first_y=$frame_y
            echo "ok: $name opens centred, $(geometry)"
            if command -v import >/dev/null 2>&1; then
                import -window root -crop "${frame_w}x$frame_h+$frame_x+$frame_y" "$out/$name.png"
                echo "screenshot: $out/$name.png"
            fi
            if [[ $name == about ]]; then
                expect_boxes close-minimize
            else
                expect_boxes close
            fi
        else
            poll 50 at_first_place "$width" "$height" \
                || fail "$name: opening $opening is not where it was, $first_x,$first_y: $(geometry)"
        fi
        way=${ways[$(((opening - 1) % ${#ways[@]}))]}
        leave_dialog "$way" "${cancel[@]}"
    done
    echo "ok: $name keeps its ${width}x$height client area and its place on six openings"
}

launch
piece_ways=(close-box escape ok cancel close-box escape)
# Where the window manager offers minimizing every dialog, each piece-building dialog is minimized
# once too.
[[ $manager != mutter ]] && piece_ways[4]=minimize
cancel=(150 117)
check_dialog power "x^y" 193 144 "${piece_ways[@]}"
cancel=(135 72)
check_dialog root "корень" 179 98 "${piece_ways[@]}"
cancel=(150 102)
check_dialog extra "Доп. действия" 197 130 "${piece_ways[@]}"
cancel=(150 57)
check_dialog bits "Битовые операции" 195 85 "${piece_ways[@]}"
cancel=()
check_dialog conversion "Перевод чисел в другие системы" 318 135 close-box
# mutter 43 at times loses a window brought back from minimizing more than once: it stays mapped
# but is not drawn, and a click meant for its close box reaches what lies under it. Minimizing is
# tried once there, enough to see the calculator stay and the dialog come back where it was.
about_ways=(minimize close-box)
[[ $manager == mutter ]] && about_ways=(minimize close-box close-box close-box close-box close-box)
check_dialog about "О программе" 300 261 "${about_ways[@]}"
check_dialog legend "Расшифровка обозначений" 294 125 close-box
echo "ok: every dialog keeps its size and place under $manager at scale $scale"
