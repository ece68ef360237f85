#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs of the real calculator under one window manager, as a user meets them, at each of
# the scales given, one run of the calculator after another on the same desktop.
#
# At a whole scale every dialog is opened six times and left a different way each time. Each time
# its client area has its own size whatever frame the window manager draws (to a device pixel),
# the whole frame is on the screen, and from the second opening on it is exactly where it was; the
# first opening is centred on the screen by its real outer size. The caption bar offers closing
# alone, or closing and minimizing for the about dialog, whose minimizing leaves the calculator on
# the screen.
#
# At a fractional scale the calculator and every dialog are exactly the size they ask the window
# manager for (their minimum and maximum size), to the device pixel.
#
# At the first scale, with the calculator kept on top, every dialog opens and stays above it, names
# no window it belongs to that is not on the screen, and minimizing it (where the window manager
# offers that) leaves the calculator on the screen. The window manager rejects no window the
# program says a window belongs to.
#
# Usage: dialoggeometry.sh VELMO OUTPUT_DIR WINDOW_MANAGER SCALE...
# WINDOW_MANAGER is openbox, mutter or kwin_x11. Exits 77 (skipped) when the X tools or the window
# manager are not installed; a window manager that is installed and does not start fails the test.
set -euo pipefail

usage="usage: dialoggeometry.sh VELMO OUTPUT_DIR WINDOW_MANAGER SCALE..."
velmo=${1:?$usage}
out=${2:?$usage}
manager=${3:?$usage}
shift 3
scales=("$@")
((${#scales[@]} > 0)) || { echo "$usage" >&2; exit 2; }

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

# The calculator's buttons that open the dialogs, at their centres (logical pixels).
power_button=(177 206)
root_button=(177 237)
extra_button=(195 268)
bits_button=(267 237)
legend_button=(225 170)
about_strip=(66 46)
float_button=(250 17)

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
                import -window root -crop "${frame_w}x$frame_h+$frame_x+$frame_y" "$out/$name-$scale.png"
                echo "screenshot: $out/$name-$scale.png"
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

# Pixels of a window as the X server has them: its width and height.
device_size() {
    xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# True when window $1 is exactly the size it asks for: its minimum and maximum size hints are its
# size, and where it gives resize steps the size is one of them.
sized_as_asked() {
    local hints size min max steps base
    size=$(device_size "$1")
    hints=$(xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null) || return 1
    min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    [[ $min == "$size" && $max == "$size" ]] || return 1
    steps=$(sed -n 's/.*resize increment: \(-*[0-9]*\) by \(-*[0-9]*\).*/\1 \2/p' <<<"$hints")
    [[ -z $steps ]] && return 0
    base=$(sed -n 's/.*base size: \(-*[0-9]*\) by \(-*[0-9]*\).*/\1 \2/p' <<<"$hints")
    read -r step_w step_h <<<"$steps"
    read -r base_w base_h <<<"${base:-0 0}"
    (((${size%x*} - base_w) % step_w == 0 && (${size#*x} - base_h) % step_h == 0))
}

hints_of() {
    xprop -id "$1" WM_NORMAL_HINTS | tr -s ' \t\n' ' '
}

# A picture of window $1 with its frame, as the screen shows it, saved as $2.
picture_of() {
    local info left top width height extents
    command -v import >/dev/null 2>&1 || return 0
    info=$(xwininfo -id "$1") || return 0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    width=$(($(sed -n 's/.*Width: *//p' <<<"$info") + left + right))
    height=$(($(sed -n 's/.*Height: *//p' <<<"$info") + top + bottom))
    import -window root -crop "${width}x$height+$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") - left))+$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") - top))" "$2"
    echo "screenshot: $2"
}

# The calculator and then each dialog, opened once, have exactly the size they ask for.
check_exact_sizes() {
    poll 30 sized_as_asked "$window" \
        || fail "at $scale the calculator is $(device_size "$window"), asking for $(hints_of "$window")"
    picture_of "$window" "$out/main-$scale.png"
    local row
    for row in "power x^y" "root корень" "extra Доп. действия" "bits Битовые операции" \
        "conversion Перевод чисел в другие системы" "about О программе" \
        "legend Расшифровка обозначений"; do
        name=${row%% *} caption=${row#* }
        open_named "$name"
        poll 30 sized_as_asked "$dialog" \
            || fail "at $scale the $name dialog is $(device_size "$dialog"), asking for $(hints_of "$dialog")"
        sleep 0.3
        picture_of "$dialog" "$out/$name-$scale.png"
        leave_dialog close-box
    done
    echo "ok: at $scale every window is exactly the size it asks for"
}

# The window manager's stacking order, bottom first.
stacking_order() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'
}

# True when window $2 is stacked above window $1.
stacked_above() {
    local id position=0 below=-1 above=-1
    for id in $(stacking_order); do
        ((id == $1)) && below=$position
        ((id == $2)) && above=$position
        position=$((position + 1))
    done
    ((below >= 0 && above > below))
}

main_kept_on_top() {
    xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}

# The dialog names no window it belongs to, or one that is on the screen.
owner_on_screen() {
    local owner
    owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [[ -z $owner ]] || xwininfo -id "$owner" | grep -q 'Map State: IsViewable'
}

# With the calculator kept on top, every dialog opens above it and stays there; minimizing one
# leaves the calculator on the screen.
check_pinned_dialogs() {
    click_in "$window" "${float_button[@]}"
    poll 50 main_kept_on_top || fail "the float button did not keep the calculator on top"
    local row way
    for row in "power x^y" "root корень" "extra Доп. действия" "bits Битовые операции" \
        "conversion Перевод чисел в другие системы" "legend Расшифровка обозначений" \
        "about О программе"; do
        name=${row%% *} caption=${row#* }
        open_named "$name"
        poll 30 stacked_above "$window" "$dialog" \
            || fail "$name opened under the calculator kept on top: $(stacking_order)"
        holds 10 stacked_above "$window" "$dialog" \
            || fail "$name went under the calculator kept on top: $(stacking_order)"
        owner_on_screen || fail "$name belongs to a window not on the screen:" \
            "$(xprop -id "$dialog" WM_TRANSIENT_FOR)"
        way=close-box
        [[ $name == about || ($manager != mutter && $name != conversion && $name != legend) ]] \
            && way=minimize
        leave_dialog "$way"
    done
    echo "ok: with the calculator on top every dialog opens and stays above it"
}

check_whole_scale() {
    piece_ways=(close-box escape ok cancel close-box escape)
    # Where the window manager offers minimizing every dialog, each piece-building dialog is
    # minimized once too.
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
    # mutter 43 at times loses a window brought back from minimizing more than once: it stays
    # mapped but is not drawn, and a click meant for its close box reaches what lies under it.
    # Minimizing is tried once there, enough to see the calculator stay and the dialog come back
    # where it was.
    about_ways=(minimize close-box)
    [[ $manager == mutter ]] && about_ways=(minimize close-box close-box close-box close-box close-box)
    check_dialog about "О программе" 300 261 "${about_ways[@]}"
    check_dialog legend "Расшифровка обозначений" 294 125 close-box
    echo "ok: every dialog keeps its size and place under $manager at scale $scale"
}

for scale in "${scales[@]}"; do
    export QT_SCALE_FACTOR=$scale
    # Each run starts with the settings of a first start.
    isolate_program
    launch
    if [[ $scale == *.* ]]; then
        check_exact_sizes
    else
        check_whole_scale
    fi
    # How the window manager stacks the windows does not depend on the scale.
    [[ $scale == "${scales[0]}" ]] && check_pinned_dialogs
    kill "$velmo_pid"
    wait "$velmo_pid" 2>/dev/null || true
    velmo_pid=""
done
if grep -i 'WM_TRANSIENT_FOR' "$out/$manager.log"; then
    fail "$manager rejected a window a dialog belongs to"
fi
echo "ok: under $manager at the scales ${scales[*]}"
