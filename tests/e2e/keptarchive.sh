#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The archive kept across restarts, on the real program under openbox: turned on from the main
# menu, equalities come back after a restart and after a kill -9 right after an Enter; two
# calculators at once both keep theirs; a damaged file is set aside with one notice; the archive
# is saved through the file dialog.
#
# Usage: keptarchive.sh VELMO OUTPUT_DIR ru|en
# Exits 77 (skipped) when the X tools it needs are missing.
set -euo pipefail

velmo=${1:?usage: keptarchive.sh VELMO OUTPUT_DIR ru|en}
out=${2:?usage: keptarchive.sh VELMO OUTPUT_DIR ru|en}
language=${3:?usage: keptarchive.sh VELMO OUTPUT_DIR ru|en}

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox

export VELMO_LANGUAGE=$language
if [[ $language == en ]]; then
    save_title="Save history"
    set_aside_notice="The kept history was damaged and has been set aside as "
else
    save_title="Сохранить архив"
    set_aside_notice="Хранимый архив был повреждён и отложен как "
fi

start_desktop 390 439
export XDG_DATA_HOME="$out/data"
rm -rf "$XDG_DATA_HOME" "$out/saved.txt"
kept="$XDG_DATA_HOME/velmo/archive"
log="$out/velmo.log"

velmo_gone() {
    ! kill -0 "$velmo_pid" 2>/dev/null
}

kept_holds() {
    [[ -f $kept ]] && grep -qxF -- "$1" "$kept"
}

# The main menu's item $1 (1 first: View, conversion, clear, keep, save...), by keyboard.
choose_in_menu() {
    local before
    before=$(visible_windows | wc -l)
    # A click that only gave the window back its activation is made again.
    click_in "$window" 128 37
    if ! poll 50 visible_count_above "$before"; then
        click_in "$window" 128 37
        poll 50 visible_count_above "$before" || fail "the menu strip opened no menu"
    fi
    local downs=()
    for ((i = 0; i < $1; i++)); do downs+=(Down); done
    xdotool key --delay 120 "${downs[@]}" Return
}

# Types expression $1 into the line, replacing what is there, and presses Enter.
evaluate() {
    click_in "$window" 150 145
    xdotool key --delay 60 ctrl+a
    xdotool type --delay 60 "$1"
    xdotool key Return
}

# Closes the calculator with its close button and waits until it has gone.
close_velmo() {
    click_in "$window" 278 17
    poll 50 velmo_gone || fail "the close button did not end the program"
}

# The archive the last run reported at exit, one entry a line.
reported_archive() {
    sed -n 's/^archive: //p' "$log"
}

# Starts the calculator, waits until it shows the `$1` entries kept, and closes it.
expect_restored() {
    launch --report-at-exit
    sleep 2
    close_velmo
    local want
    for want in "$@"; do
        reported_archive | grep -qxF -- "$want" \
            || fail "'$want' did not come back; the archive was: $(reported_archive | tr '\n' ' ')"
    done
}

# Off by default: nothing is written.
launch
evaluate "1+1"
# Past the moment a kept file would be read.
sleep 1.5
[[ ! -e $XDG_DATA_HOME ]] || fail "the data folder was made with keeping off"

# On from the menu: what the archive holds is kept, and every new equality.
choose_in_menu 4
poll 50 kept_holds "1+1=2" || fail "turning keeping on did not store the archive"
grep -qxF 'Velmo_calc\archive\1250=yes' "$XDG_CONFIG_HOME/Velmo_calc.ini" || fail "the setting was not saved"
[[ $(stat -c %a "$kept") == 600 && $(stat -c %a "$XDG_DATA_HOME/velmo") == 700 ]] \
    || fail "the kept file is $(stat -c %a "$kept") in a $(stat -c %a "$XDG_DATA_HOME/velmo") folder"
evaluate "2+3"
evaluate "7*6"
poll 50 kept_holds "7*6=42" || fail "a new equality was not kept"
close_velmo
expect_restored "1+1=2" "2+3=5" "7*6=42"
echo "ok: turned on from the menu, the equalities come back after a restart"

# kill -9 right after an Enter: everything before it is back, and the file reads clean.
launch
evaluate "10-1"
poll 50 kept_holds "10-1=9" || fail "10-1=9 was not kept"
click_in "$window" 150 145
xdotool key --delay 60 ctrl+a
xdotool type --delay 60 "4*4"
xdotool key Return
kill -9 "$velmo_pid"
wait "$velmo_pid" 2>/dev/null || true
expect_restored "1+1=2" "2+3=5" "7*6=42" "10-1=9"
ls "$XDG_DATA_HOME/velmo" | grep -q 'archive.bad' && fail "the killed run left a damaged file"
echo "ok: after kill -9 everything before the last Enter is back"

# Two calculators at once both keep theirs.
launch
first_pid=$velmo_pid first_window=$window
launch
evaluate "100+1"
second_pid=$velmo_pid second_window=$window
velmo_pid=$first_pid window=$first_window
xdotool windowactivate --sync "$window"
evaluate "200+2"
velmo_pid=$second_pid window=$second_window
xdotool windowactivate --sync "$window"
evaluate "300+3"
poll 50 kept_holds "300+3=303" || fail "the second calculator's equality was not kept"
close_velmo
velmo_pid=$first_pid window=$first_window
close_velmo
for equality in "100+1=101" "200+2=202" "300+3=303" "7*6=42"; do
    kept_holds "$equality" || fail "two calculators at once lost '$equality'"
done
echo "ok: two calculators at once both keep their equalities"

# A damaged file is set aside, never overwritten, with one notice.
printf 'velmo archive 1\n5+5=10\n\377\376 not text\n' >"$kept"
cp "$kept" "$out/damaged"
# The notice comes up over the window as soon as it is drawn, and takes the activation.
"$velmo" >"$log" 2>&1 &
velmo_pid=$!
poll 300 found_window || fail "velmo showed no window within 30 s"
poll 50 visible_count_is 2 || fail "no notice came up for the damaged file"
poll 50 is_active "$(visible_windows | tail -n 1)" || true
notice=$(copy_with ctrl+c)
[[ $notice == "$set_aside_notice"*"/velmo/archive.bad-"* ]] || fail "the notice reads '$notice'"
if command -v import >/dev/null 2>&1; then
    import -window root "$out/notice.png"
fi
xdotool key Return
poll 50 visible_count_is 1 || fail "the notice stayed open"
kill "$velmo_pid"
wait "$velmo_pid" 2>/dev/null || true
set_aside=$(ls "$XDG_DATA_HOME"/velmo/archive.bad-*)
cmp -s "$set_aside" "$out/damaged" || fail "the set-aside file is not the damaged one"
kept_holds "5+5=10" || fail "the damaged file's good equality was lost"
echo "ok: a damaged file is set aside as $(basename "$set_aside") with one notice"

# Saved through the file dialog, in the shown order; no second notice.
launch
holds 10 visible_count_is 1 || fail "the notice came up again"
choose_in_menu 5
dialog=$(wait_active "$save_title")
xdotool key --delay 60 ctrl+a
xdotool type --delay 30 "$out/saved.txt"
xdotool key Return
poll 50 test -s "$out/saved.txt" || fail "the file dialog saved nothing"
[[ $(head -n 1 "$out/saved.txt") == "5+5=10" ]] || fail "the saved file starts '$(head -n 1 "$out/saved.txt")'"
wait_active "$(xdotool getwindowname "$window")" >/dev/null
close_velmo

# Off from the menu: the file goes.
launch
choose_in_menu 4
poll 50 test ! -e "$kept" || fail "turning keeping off did not delete the file"
close_velmo
echo "ok: saved through the file dialog; turning keeping off deletes the file"
