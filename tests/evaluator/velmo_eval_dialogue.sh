#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program that talks to velmo-eval through two pipes, one line at a time: each answer must
# arrive before the next line is sent, however velmo-eval buffers its output.
#
# Usage: velmo_eval_dialogue.sh VELMO_EVAL
set -uo pipefail

eval_program=${1:?usage: velmo_eval_dialogue.sh VELMO_EVAL}

coproc EVAL { exec "$eval_program"; }
# bash clears EVAL_PID as soon as the coprocess ends, which may be before the wait below.
eval_pid=$EVAL_PID
failures=0
# Each question and its answer; "%0" reads the previous answer, so the order is checked too.
dialogue=(
    "2+3" "5"
    "%0*2" "10"
    "%0+1" "11"
    "1/0" "error: calculation at 3"
    "sin(30)" "0.5"
)
for ((i = 0; i < ${#dialogue[@]}; i += 2)); do
    question=${dialogue[i]} expected=${dialogue[i + 1]}
    printf '%s\n' "$question" >&"${EVAL[1]}"
    if ! IFS= read -r -t 10 answer <&"${EVAL[0]}"; then
        echo "FAIL: no answer to '$question' within 10 s" >&2
        failures=$((failures + 1))
        break
    fi
    if [[ $answer != "$expected" ]]; then
        echo "FAIL: '$question' answered '$answer', expected '$expected'" >&2
        failures=$((failures + 1))
    else
        echo "ok: $question = $answer"
    fi
done

# Closing its input ends it with the status of its answers: one failed.
exec {EVAL[1]}>&-
status=0
wait "$eval_pid" || status=$?
if [[ $status -ne 1 ]]; then
    echo "FAIL: exit status $status after the input closed, expected 1" >&2
    failures=$((failures + 1))
fi
[[ $failures -eq 0 ]]
