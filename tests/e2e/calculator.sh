#!/usr/bin/env bash
# The real calculator on a private X server: a user clicks 2 + 3 =, types 7 m 2 Enter, copies each
# equality from the archive through its popup menu, and closes the program with its own button.
#
# Usage: calculator.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: calculator.sh VELMO OUTPUT_DIR}
out=${2:?usage: calculator.sh VELMO OUTPUT_DIR}

for tool in Xvfb xdpyinfo xdotool xclip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
mkdir -p "$out"

xvfb_pid=""
velmo_pid=""
window=""
log="$out/velmo.log"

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

cleanup() {
    if [[ -n $velmo_pid ]] && kill -0 "$velmo_pid" 2>/dev/null; then
        kill "$velmo_pid" 2>/dev/null || true
        wait "$velmo_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# A display of our own, so that nothing else on the machine sees or disturbs the test. Another
# server may take a free-looking number first, so each candidate is checked after starting.
start_display() {
    local number
    for number in $(seq 91 139); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                break
            fi
            if xdpyinfo -display ":$number" >/dev/null 2>&1; then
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

start_display || fail "no X display could be started"
echo "X server on $DISPLAY"

# The program itself, on the X server whatever platform the tests around it use. The toolkit's
# own caches are still held at exit, which LeakSanitizer would report.
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# The program saves its view and float settings at every start: keep them out of the user's own
# configuration, and start from none.
export XDG_CONFIG_HOME="$out/config"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"

# Runs velmo with the given arguments in the background and waits for its first visible window.
launch() {
    "$velmo" "$@" >"$log" 2>&1 &
    velmo_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$velmo_pid" 2>/dev/null \
        | head -n 1) || true
    [[ -n $window ]] || fail "velmo $* showed no window within 30 s"
    sleep 0.5
}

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

# Without a window manager nothing hands out the keyboard focus: give it to the calculator.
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

# The close button.
click_at 278 17
expect_exit "after its close button"
echo "ok: the close button ends the program"
