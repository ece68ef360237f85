#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long paste on the real calculator on a private X server with a window manager: five megabytes
# pasted with Ctrl+V into the expression line, and into the conversion dialog's number field, with
# a key typed after each. The window keeps answering, and each text comes back whole through the
# clipboard with that key at its end. Enter on the long line then puts its sum into the line and
# the whole equality into the archive, read back through the archive's popup menu. How long each
# step took is printed, not checked.
#
# Usage: longpaste.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: longpaste.sh VELMO OUTPUT_DIR}
out=${2:?usage: longpaste.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox cmp

start_desktop 240 289

# Generous: the program may be a sanitized build, and the machine a busy one.
deadline=120
pasted="$out/pasted.txt"
expected="$out/expected.txt"
received="$out/received.txt"
# "1+1+…", five megabytes, as a user might paste by mistake.
yes '1+' | tr -d '\n' | head -c $((5 * 1024 * 1024)) >"$pasted" || true
{ cat "$pasted"; printf 7; } >"$expected"

# Puts the file $1 on the clipboard; xclip serves it until another owner takes the clipboard.
offer_clipboard() {
    xclip -selection clipboard -i <"$1"
}

# Reads the clipboard into $received; true once it holds something else than the mark.
clipboard_saved_and_changed() {
    timeout 30 xclip -o -selection clipboard >"$received" 2>/dev/null \
        && ! cmp -s "$received" <(printf '%s' "$clipboard_mark")
}

# Copies the field at ($2, $3) of window $1 with Ctrl+A Ctrl+C and waits until the clipboard holds
# something else than the mark put there before, so that an old text cannot pass for the answer.
copy_field() {
    mark_clipboard
    click_in "$1" "$2" "$3"
    xdotool key ctrl+a ctrl+c
    poll $((deadline * 10)) clipboard_saved_and_changed \
        || fail "the field's text did not reach the clipboard within $deadline s"
}

# Pastes the long text into the field at ($2, $3) of window $1, types 7 at the end and checks the
# field's text, named $4.
paste_and_type() {
    offer_clipboard "$pasted"
    click_in "$1" "$2" "$3"
    local started=${EPOCHREALTIME/./}
    xdotool key ctrl+a ctrl+v End 7
    copy_field "$1" "$2" "$3"
    kill -0 "$velmo_pid" 2>/dev/null || fail "the program ended during the paste into $4"
    cmp -s "$received" "$expected" \
        || fail "$4 holds $(stat -c %s "$received") bytes ending '$(tail -c 20 "$received")'," \
            "expected $(stat -c %s "$expected") bytes ending in 7"
    echo "ok: $4 holds the whole 5 MB text and the 7 ($(((${EPOCHREALTIME/./} - started) / 1000)) ms" \
        "from Ctrl+V until the copy was read back)"
}

# Enter on the long line in the main window: its sum comes into the line, and the equality, long
# text, "=" and sum, into the archive's first row; both are read back whole.
enter_and_read_back() {
    # "1+" repeated, then the 7 typed after the paste.
    local sum=$(($(stat -c %s "$pasted") / 2 + 7))
    local equality="$out/equality.txt"
    { cat "$expected"; printf '=%s' "$sum"; } >"$equality"
    click_in "$window" 150 145
    local started=${EPOCHREALTIME/./}
    xdotool key Return
    copy_field "$window" 150 145
    [[ $(<"$received") == "$sum" ]] \
        || fail "after Enter the line holds '$(head -c 40 "$received")', expected $sum"
    echo "ok: Enter puts $sum into the line ($(((${EPOCHREALTIME/./} - started) / 1000)) ms" \
        "from Enter until the copy was read back)"

    open_archive_copy_menu 0
    mark_clipboard
    xdotool key --delay 100 Down Down Return
    poll $((deadline * 10)) clipboard_saved_and_changed \
        || fail "the archived equality did not reach the clipboard within $deadline s"
    cmp -s "$received" "$equality" \
        || fail "the archive holds $(stat -c %s "$received") bytes ending" \
            "'$(tail -c 20 "$received")', expected $(stat -c %s "$equality") bytes ending in =$sum"
    echo "ok: the archive holds the whole equality, $(stat -c %s "$equality") bytes"
}

launch
echo "program memory at the start: $(grep VmRSS "/proc/$velmo_pid/status" | tr -s ' ')"
paste_and_type "$window" 150 145 "the expression line"
echo "program memory after it: $(grep VmRSS "/proc/$velmo_pid/status" | tr -s ' ')"
enter_and_read_back
echo "program memory after Enter: $(grep VmRSS "/proc/$velmo_pid/status" | tr -s ' ')"

open_conversion
paste_and_type "$dialog" 30 34 "the conversion dialog's number field"
echo "program memory after it: $(grep VmRSS "/proc/$velmo_pid/status" | tr -s ' ')"

if command -v import >/dev/null 2>&1; then
    import -window root "$out/longpaste.png"
    echo "screenshot: $out/longpaste.png"
fi
echo "ok: five megabytes pasted and typed after, in the line and in the dialog, and evaluated"
