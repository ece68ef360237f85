# SPDX-License-Identifier: GPL-3.0-or-later
# What every end-to-end script needs around the real program: a private X server with a window
# manager on it (openbox unless the script names another), a failure report with a picture of the
# screen, a clean stop, and the waits and clipboard reads the checks are made of. Sourced, not
# run; the script sets `out` (its output folder) and `velmo` (the program) first and keeps
# `window` and `velmo_pid` up to date.

xvfb_pid=""
wm_pid=""
velmo_pid=""
window=""
clipboard_mark=""
log="$out/velmo.log"

# Exits 77 (skipped) when one of the named tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    mkdir -p "$out"
}

fail() {
    echo "FAIL: $*" >&2
    if [[ -n $window ]] && command -v import >/dev/null 2>&1 \
        && import -window root "$out/failure.png" 2>/dev/null; then
        echo "the screen at the failure: $out/failure.png" >&2
    fi
    if [[ -s $log ]]; then
        echo "--- program output ---" >&2
        cat "$log" >&2
    fi
    exit 1
}

# The window manager runs in a process group of its own, with its D-Bus session where it has one.
stop_window_manager() {
    if [[ -n $wm_pid ]]; then
        kill -- "-$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=""
    fi
}

cleanup() {
    if [[ -n $velmo_pid ]] && kill -0 "$velmo_pid" 2>/dev/null; then
        kill "$velmo_pid" 2>/dev/null || true
        wait "$velmo_pid" 2>/dev/null || true
    fi
    stop_window_manager
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# A display of our own, numbered from $1 to $2, so that nothing else on the machine sees or
# disturbs the test; scripts that may run at the same time use ranges apart, and the numbers are
# tried in a random order, so that runs of the same script from several build trees seldom meet.
# Another server may take a free-looking number first, so each candidate is checked after starting.
start_display() {
    local number
    for number in $(seq "$1" "$2" | shuf); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        # Without -noreset the server resets when its last client leaves, and refuses clients
        # while it does: the window manager, coming right after the check below, could not connect.
        # Without -r a key the test presses is repeated by the server when the machine is slow to
        # send its release (after 660 ms), and a digit typed once reaches the program twice.
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset -r >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                break
            fi
            # The server that answers must be ours: the lock names the process that holds the number.
            if xdpyinfo -display ":$number" >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null \
                && [[ $(tr -d ' ' <"/tmp/.X$number-lock" 2>/dev/null) == "$xvfb_pid" ]]; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}

# The window manager $1 (openbox unless named: openbox, mutter or kwin_x11), as a desktop runs it,
# with its settings, caches and runtime files in the output folder; it is ready once it has taken
# the root window's manager role. mutter and kwin_x11 each get a D-Bus session of their own, and
# kwin_x11 does without compositing, which a virtual X server does not need.
start_window_manager() {
    local name=${1:-openbox}
    local home="$out/$name-home"
    rm -rf "$home"
    mkdir -p "$home/config" "$home/data" "$home/cache"
    mkdir -m 700 "$home/runtime"
    local command
    case $name in
        openbox) command=(openbox --sm-disable) ;;
        mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
        kwin_x11) command=(dbus-run-session -- env KWIN_COMPOSE=N kwin_x11 --replace) ;;
        *) fail "no window manager called $name" ;;
    esac
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/runtime" setsid "${command[@]}" >"$out/$name.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 300); do
        kill -0 "$wm_pid" 2>/dev/null || fail "$name ended at its start"
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "$name did not start within 30 s"
}

# The program runs on the X server whatever platform the tests around it use. The toolkit's own
# caches are still held at exit, which LeakSanitizer would report. The program saves its view
# and float settings at every start: keep them out of the user's own configuration, and start
# from none.
isolate_program() {
    export QT_QPA_PLATFORM=xcb
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
    export XDG_CONFIG_HOME="$out/config"
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
}

# A private desktop for the program: an X server numbered from $1 to $2, with a window manager
# ($3, openbox unless named) to frame, activate and focus the windows, and the program kept out of
# the user's settings.
start_desktop() {
    start_display "$1" "$2" || fail "no X display could be started"
    echo "X server on $DISPLAY"
    start_window_manager "${3:-openbox}"
    isolate_program
}

# Runs the command "$@" every tenth of a second until it succeeds, for at most $1 tenths; fails
# when it never does. Every wait for the program goes through here or through `holds`, so a slow
# machine only makes a check take longer.
poll() {
    local tenths=$1 tick
    shift
    for ((tick = 0; tick < tenths; tick++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Checks the command "$@" every tenth of a second for $1 tenths: fails the moment it stops
# holding. For what must not happen, such as a window closing that should stay.
holds() {
    local tenths=$1 tick
    shift
    "$@" || return 1
    for ((tick = 0; tick < tenths; tick++)); do
        sleep 0.1
        "$@" || return 1
    done
}

# Runs velmo with the given arguments in the background and waits for its first visible window
# to be active, so that the keys sent next reach it.
launch() {
    "$velmo" "$@" >"$log" 2>&1 &
    velmo_pid=$!
    window=""
    poll 300 found_window || fail "velmo $* showed no window within 30 s"
    if [[ -n $wm_pid ]]; then
        poll 50 is_active "$window" || fail "velmo $* showed its window, but it never became active"
    fi
}

# Sets `window` to velmo's first visible window, if it shows one. A search that meets a window
# of another program going away gives up, so it is asked again rather than left to wait.
found_window() {
    window=$(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null | head -n 1) || true
    [[ -n $window ]]
}

is_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]
}

# The program's visible windows, leaving out a tooltip that the pointer resting on a button may
# have brought up.
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || echo "$id"
    done
}

visible_count_is() {
    [[ $(visible_windows | wc -l) -eq $1 ]]
}

visible_count_above() {
    (($(visible_windows | wc -l) > $1))
}

# Runs the command "$@" that opens a popup menu or list and waits for one more visible window.
opens_popup() {
    local before
    before=$(visible_windows | wc -l)
    "$@"
    poll 30 visible_count_above "$before" || fail "'$*' opened no popup"
}

# A left click at logical (x, y) of window $1's client area; `scale` is the program's device
# pixels per logical pixel (1 unless the script sets it, fractional or not).
click_in() {
    local x y
    read -r x y < <(awk -v s="${scale:-1}" -v x="$2" -v y="$3" \
        'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

active_name_is() {
    [[ $(xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null) == "$1" ]]
}

# Waits for the active window to be the one called $1 and prints its id.
# True while one of the calculator's tooltips is on the screen.
tooltip_shown() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$velmo_pid" 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}

wait_active() {
    poll 50 active_name_is "$1" \
        || fail "the active window is '$(xdotool getwindowname "$(xdotool getactivewindow)")', not '$1'"
    xdotool getactivewindow
}

# Opens the conversion dialog from the main menu ("Вид" first, the conversion second) and sets
# `dialog` to it.
open_conversion() {
    opens_popup click_in "$window" 128 37
    xdotool key --delay 150 Down Down Return
    dialog=$(wait_active "Перевод чисел в другие системы")
}

# Selects row $1 (0 first) of the main window's archive, opens the archive's popup over it and
# goes into the submenu "Копировать в буфер обмена"; Down Down Return then copies the whole
# equality.
open_archive_copy_menu() {
    # The list starts at (10, 55) and its rows are 20 pixels high.
    local y=$((55 + 20 * $1 + 10))
    click_in "$window" 100 "$y"
    opens_popup xdotool mousemove --window "$window" $((100 * ${scale:-1})) $((y * ${scale:-1})) click 3
    # "Copy to the clipboard" (second item), into its submenu: a second popup.
    xdotool key --delay 150 Down Down
    opens_popup xdotool key Right
}

# What the clipboard holds, without waiting for an owner that never answers.
clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

clipboard_is() {
    [[ $(clipboard) == "$1" ]]
}

clipboard_changed() {
    ! clipboard_is "$clipboard_mark"
}

# Puts a text of our own on the clipboard before a copy, so that a lost copy leaves the mark
# there instead of passing on what an earlier copy left.
mark_clipboard() {
    clipboard_mark="mark $RANDOM$RANDOM"
    printf '%s' "$clipboard_mark" | xclip -selection clipboard -i >/dev/null 2>&1
    poll 30 clipboard_is "$clipboard_mark" || fail "the clipboard does not take a text"
}

# Sends the keys "$@" (a copy among them) after marking the clipboard, and prints what the copy
# put there once it has come, or the mark after five seconds.
copy_with() {
    mark_clipboard
    xdotool key --delay 100 "$@"
    poll 50 clipboard_changed || true
    clipboard
}
