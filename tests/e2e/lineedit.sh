#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The expression line of the real calculator on a private X server, as a user meets it: a middle
# click pastes the X selection where it lands; a row of flags steps and deletes flag by flag; a
# right-to-left text shows at the line's right side and a click there puts the caret at its start.
# What the line holds is read back through the clipboard, what it shows from a picture of it.
#
# Usage: lineedit.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: lineedit.sh VELMO OUTPUT_DIR}
out=${2:?usage: lineedit.sh VELMO OUTPUT_DIR}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox import convert

start_desktop 290 339

# The expression line in the calculator's window: left, top, width, height.
line=(10 135 278 20)
line_y=$((line[1] + line[3] / 2))

# Replaces the line's text with $1 through the clipboard, as a paste.
set_line() {
    click_in "$window" 150 "$line_y"
    printf '%s' "$1" | xclip -selection clipboard -i
    poll 30 clipboard_is "$1" || fail "the clipboard does not take '$1'"
    xdotool key --delay 100 ctrl+a ctrl+v
}

# The line's whole text, copied with Ctrl+A Ctrl+C (which leaves the caret at its end).
line_text() {
    copy_with ctrl+a ctrl+c
}

expect_line() {
    local got
    got=$(line_text)
    [[ $got == "$1" ]] || fail "$2: the line holds '$got', not '$1'"
    echo "ok: $2"
}

# The share of dark pixels in the line's band from x $1 (pixels into the line) over $2 pixels.
ink() {
    import -window "$window" "$out/window.png"
    convert "$out/window.png" -crop "$2x$((line[3] - 6))+$((line[0] + $1))+$((line[1] + 3))" \
        -colorspace Gray -threshold 60% -negate -format '%[fx:mean]' info:
}

shows_ink() {
    local share
    share=$(ink "$1" "$2")
    awk -v share="$share" 'BEGIN { exit !(share > 0.01) }'
}

launch

# A middle click at the line's left end pastes the X selection there, not at the old caret and
# not into the old selection.
set_line '12+345'
xdotool key --delay 100 End shift+Left shift+Left
printf '9' | xclip -selection primary -i
poll 30 bash -c '[[ $(timeout 5 xclip -o -selection primary) == 9 ]]' \
    || fail "the X selection does not take a text"
xdotool mousemove --window "$window" $((line[0] + 3)) "$line_y" click 2
expect_line '912+345' "a middle click pastes the X selection where it lands"

# Flags step whole: Home, two steps right, a digit typed, then Delete takes the whole next flag.
flag=$'\U0001F1F7\U0001F1FA'
set_line "$flag$flag$flag"
xdotool key --delay 100 Home Right Right 7 Delete
expect_line "$flag${flag}7" "flags step and delete whole"
shows_ink 2 60 || fail "the line shows nothing of the flags"

# A right-to-left text sits at the line's right side; a click at its right end is at its start.
set_line 'שלום 12+3'
xdotool key Home
shows_ink $((line[2] - 80)) 70 || fail "the right-to-left text does not show at the line's right"
shows_ink 4 60 && fail "the right-to-left text shows at the line's left side"
xdotool mousemove --window "$window" $((line[0] + line[2] - 6)) "$line_y" click 1
xdotool key 7
expect_line '7שלום 12+3' "a click at the right end of a right-to-left text is at its start"

import -window "$window" "$out/lineedit.png"
echo "screenshot: $out/lineedit.png"
echo "ok: middle click, flags and a right-to-left text in the expression line"
