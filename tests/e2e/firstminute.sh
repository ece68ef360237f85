#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new user's first minute with the real calculator under one window manager, at the scales 1
# and 2, in Russian and in English (one program start each): typed at once, without a click
# first, "7 mod 2" and Return give 1; after the power dialog is opened and closed, "+sin(30)" and
# Return give 1.5. The keys go into the line each time, not through the keypad's key table. Under
# openbox, a run without a window manager follows.
#
# Usage: firstminute.sh VELMO OUTPUT_DIR WINDOW_MANAGER
# WINDOW_MANAGER is openbox, mutter or kwin_x11. Exits 77 (skipped) when the X tools or the window
# manager are not installed.
set -euo pipefail

usage="usage: firstminute.sh VELMO OUTPUT_DIR WINDOW_MANAGER"
velmo=${1:?$usage}
out=${2:?$usage}
manager=${3:?$usage}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
case $manager in
    openbox) require_tools Xvfb xdpyinfo xdotool xclip xprop openbox ;;
    mutter | kwin_x11) require_tools Xvfb xdpyinfo xdotool xclip xprop dbus-run-session "$manager" ;;
    *) fail "$usage" ;;
esac

start_desktop 400 449 "$manager"
echo "$manager runs on $DISPLAY"

velmo_gone() {
    ! kill -0 "$velmo_pid" 2>/dev/null
}

# What the line holds, read as a user would: select it all, copy, and leave the caret at its end.
line_text() {
    copy_with ctrl+a ctrl+c
    xdotool key End
}

for scale in 1 2; do
    for language in ru en; do
        run="$language at $scale× under $manager"
        QT_SCALE_FACTOR=$scale VELMO_LANGUAGE=$language launch
        xdotool key --delay 100 7 space m o d space 2 Return
        got=$(line_text)
        [[ $got == 1 ]] || fail "$run: '7 mod 2' typed at the start and Return left '$got'"
        echo "ok: $run, '7 mod 2' typed at the start gives 1"

        # xʸ, then Escape closes the power dialog.
        click_in "$window" 177 206
        wait_active "x^y" >/dev/null
        xdotool key Escape
        poll 50 is_active "$window" || fail "$run: the power dialog did not give the focus back"
        if command -v import >/dev/null 2>&1; then
            import -window "$window" "$out/after-dialog-$language-$scale.png"
        fi
        xdotool key --delay 100 plus s i n parenleft 3 0 parenright Return
        got=$(line_text)
        [[ $got == 1.5 ]] || fail "$run: '+sin(30)' typed after the power dialog and Return left '$got'"
        echo "ok: $run, '+sin(30)' typed after the power dialog gives 1.5"

        click_in "$window" 278 17
        poll 50 velmo_gone || fail "$run: the close button did not end the program"
        wait "$velmo_pid" || fail "$run: the program ended with status $?"
        velmo_pid=""
    done
done

# On a bare X server nothing activates the window, and keys go to the window under the pointer:
# they reach the line's window before the line has the focus, and must go through the key table
# once, not into the line as well.
if [[ $manager == openbox ]]; then
    stop_window_manager
    launch
    xdotool mousemove --window "$window" 150 200
    xdotool key --delay 100 7 m 2
    click_in "$window" 150 145
    xdotool windowfocus --sync "$window"
    got=$(line_text)
    [[ $got == "7 mod 2" ]] || fail "without a window manager, 7 m 2 left '$got'"
    echo "ok: without a window manager the keys go through the key table once"
fi
