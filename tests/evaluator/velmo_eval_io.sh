#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmo-eval when its input or output fails: it must end at once, say why on standard error and
# exit 3, whatever the state of SIGPIPE.
#
# Usage: velmo_eval_io.sh VELMO_EVAL SCRATCH_DIR
set -uo pipefail

eval_program=${1:?usage: velmo_eval_io.sh VELMO_EVAL SCRATCH_DIR}
scratch=${2:?usage: velmo_eval_io.sh VELMO_EVAL SCRATCH_DIR}
mkdir -p "$scratch"
failures=0

# expect_io_failure NAME STATUS STDERR_FILE MESSAGE
expect_io_failure() {
    local name=$1 status=$2 errors=$3 message=$4
    if [[ $status -ne 3 ]]; then
        echo "FAIL: $name: exit status $status, expected 3" >&2
        failures=$((failures + 1))
    elif ! grep -q "^velmo-eval: cannot $message: " "$errors"; then
        echo "FAIL: $name: standard error says '$(cat "$errors")'" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

if [[ -w /dev/full ]]; then
    for args in "1+1" ""; do
        status=0
        echo "2+2" | timeout 20 "$eval_program" $args >/dev/full 2>"$scratch/full.err" || status=$?
        expect_io_failure "a full disk (${args:-standard input})" "$status" "$scratch/full.err" \
            "write standard output"
    done
else
    echo "note: no /dev/full, the full-disk case is not checked"
fi

status=0
timeout 20 "$eval_program" </ >/dev/null 2>"$scratch/dir.err" || status=$?
expect_io_failure "a directory as standard input" "$status" "$scratch/dir.err" \
    "read standard input"

# An endless input into a reader that leaves after one line. With SIGPIPE ignored the write fails
# with EPIPE instead of ending the process, which must then end by itself.
status=0
first=$( (trap '' PIPE; yes 1+1 2>/dev/null | timeout 20 "$eval_program" 2>"$scratch/pipe.err"; \
          echo "${PIPESTATUS[1]}" >"$scratch/pipe.status") | head -n 1)
status=$(cat "$scratch/pipe.status")
if [[ $first != 2 ]]; then
    echo "FAIL: a closed pipe: the first line was '$first'" >&2
    failures=$((failures + 1))
fi
expect_io_failure "a closed pipe with SIGPIPE ignored" "$status" "$scratch/pipe.err" \
    "write standard output"

# With SIGPIPE at its default the signal ends the program, as it does every filter.
status=0
first=$( (yes 1+1 | timeout 20 "$eval_program"; echo "${PIPESTATUS[1]}" >"$scratch/pipe.status") \
    | head -n 1)
status=$(cat "$scratch/pipe.status")
if [[ $first != 2 || $status -eq 124 || $status -eq 0 ]]; then
    echo "FAIL: a closed pipe: first line '$first', exit status $status" >&2
    failures=$((failures + 1))
else
    echo "ok: a closed pipe with SIGPIPE at its default (status $status)"
fi

[[ $failures -eq 0 ]]
