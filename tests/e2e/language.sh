#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calculator under a locale, on a private X server with a window manager: the language it
# speaks shows in the window's title, in every control's screen-reader name and tooltip, in the
# main menu (whose items are chosen by keyboard and must still do their commands), in a dialog,
# in a tooltip shown by hovering and in the error box. Under an English run no text holds a
# Cyrillic letter; under a Russian one the texts are the Russian ones.
#
# Usage: language.sh VELMO OUTPUT_DIR LANG_VALUE ru|en
#   LANG_VALUE is what LANG is set to (LANGUAGE, LC_ALL, LC_MESSAGES and VELMO_LANGUAGE are
#   unset); "unset" leaves LANG unset too. The last argument is the language expected.
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: language.sh VELMO OUTPUT_DIR LANG_VALUE ru|en}
out=${2:?usage: language.sh VELMO OUTPUT_DIR LANG_VALUE ru|en}
locale_value=${3:?usage: language.sh VELMO OUTPUT_DIR LANG_VALUE ru|en}
expected=${4:?usage: language.sh VELMO OUTPUT_DIR LANG_VALUE ru|en}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox

unset LANGUAGE LC_ALL LC_MESSAGES VELMO_LANGUAGE
if [[ $locale_value == unset ]]; then
    unset LANG
else
    export LANG=$locale_value
fi

if [[ $expected == en ]]; then
    main_title="Velmo Calculator+ v 1.0"
    conversion_title="Number systems"
    expression_name="Expression"
    equals_hint="Calculate (Enter)"
    calculation_error="Calculation error in MathParser"
else
    main_title="Velmo калькулятор+ v 1.0"
    conversion_title="Перевод чисел в другие системы"
    expression_name="Выражение"
    equals_hint="найти результат(Enter)"
    calculation_error="Ошибка вычисления в элементе MathParser"
fi

velmo_gone() {
    ! kill -0 "$velmo_pid" 2>/dev/null
}

has_cyrillic() {
    LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]'
}

# Checks a text of the program: Cyrillic in a Russian run only where expected, none in English.
expect_language_of() {
    local what=$1 text=$2
    if [[ $expected == en ]] && has_cyrillic <<<"$text"; then
        fail "$what holds a Cyrillic letter: '$text'"
    fi
}

start_desktop 190 239

# The self-test reports the title, every control's name and description (its tooltip).
report="$out/self-test.txt"
timeout 60 "$velmo" --self-test=$'2+3\n' >"$report" 2>"$out/self-test.log" \
    || fail "the self-test run failed"
reported() {
    sed -n "s/^$1: //p" "$report"
}
[[ $(reported title) == "$main_title" ]] || fail "the self-test window is '$(reported title)'"
[[ $(reported line) == 5 ]] || fail "2+3 and Enter left '$(reported line)' in the line"
reported control | grep -qxF "$expression_name" || fail "no control is named '$expression_name'"
reported description | grep -qxF "$equals_hint" || fail "no tooltip reads '$equals_hint'"
if [[ $expected == en ]] && has_cyrillic <"$report"; then
    fail "the window's texts hold Cyrillic letters: $(LC_ALL=C.UTF-8 grep -P '[\x{0400}-\x{04FF}]' "$report" | head -n 3)"
fi
echo "ok: title, names and tooltips speak '$expected'"

launch
title=$(xdotool getwindowname "$window")
[[ $title == "$main_title" ]] || fail "the window is called '$title'"
echo "ok: the window is called '$title'"

window_height_is() {
    [[ $(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }') == "300x$1" ]]
}

# The main menu by keyboard: View, into its submenu, lite; then View, normal. The items are
# matched to their commands by caption, so this fails when a translated caption is not.
opens_popup click_in "$window" 128 37
xdotool key --delay 150 Down
opens_popup xdotool key Right
xdotool key --delay 150 Down Return
poll 50 window_height_is 160 || fail "choosing lite in the menu did not make the window 160 high"
poll 30 visible_count_is 1 || fail "the main menu stayed open"
opens_popup click_in "$window" 128 37
xdotool key --delay 150 Down
opens_popup xdotool key Right
xdotool key Return
poll 50 window_height_is 300 || fail "choosing normal in the menu did not make the window 300 high"
poll 30 visible_count_is 1 || fail "the main menu stayed open"
echo "ok: the menu's view items work"

# A dialog from the menu: the conversion, the menu's second item.
opens_popup click_in "$window" 128 37
xdotool key --delay 150 Down Down Return
dialog=$(wait_active "$conversion_title")
if command -v import >/dev/null 2>&1; then
    import -window "$dialog" "$out/conversion.png"
fi
xdotool key alt+F4
poll 50 visible_count_is 1 || fail "the conversion dialog stayed open"
wait_active "$main_title" >/dev/null
echo "ok: the menu opens the dialog '$conversion_title'"

# A tooltip: the pointer resting on the "=" button.
xdotool mousemove --window "$window" 228 237
poll 50 tooltip_shown || fail "no tooltip came up over the = button"
if command -v import >/dev/null 2>&1; then
    import -window root "$out/tooltip.png"
fi
echo "ok: a tooltip comes up"
xdotool mousemove --window "$window" 150 20

# The error box: 1/0 and Enter in the line. Its text is copied with Ctrl+C, as the box offers.
click_in "$window" 150 145
xdotool key --delay 100 ctrl+a 1 slash 0 Return
box=$(wait_active "String-Debug")
box_text=$(copy_with ctrl+c)
grep -qF "$calculation_error" <<<"$box_text" || fail "the error box reads '$box_text'"
expect_language_of "the error box" "$box_text"
if command -v import >/dev/null 2>&1; then
    import -window "$box" "$out/error.png"
fi
xdotool key Return
wait_active "$main_title" >/dev/null
echo "ok: the error box reads '$calculation_error'"

click_in "$window" 278 17
poll 50 velmo_gone || fail "the close button did not end the program"
echo "ok: the calculator speaks '$expected' under LANG=$locale_value"
