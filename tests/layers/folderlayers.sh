#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the product's folders include each other in a cycle: every #include "a/b/c.h" of a
# file in folder F is an arrow from F to a/b, and tsort refuses a graph with a loop. Checked for
# the folders themselves (elements/core -> evaluator) and for the top-level folders (elements ->
# evaluator), since a cycle between two top-level folders is one even through different
# subfolders. The tests are not part of the product and are left out.
set -euo pipefail
source_dir=${1:-$(dirname "$0")/../..}
cd "$source_dir"

arrows() {
    find $(ls -d text evaluator elements resources archive dialogs mainwindow tools 2>/dev/null) \
        -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
        from=$(dirname "$file")
        sed -n 's/^#include "\([^"]*\)\/[^"/]*"$/\1/p' "$file" | while read -r to; do
            [ "$to" = "$from" ] || echo "$from $to"
        done
    done | sort -u
}

folders=$(arrows)
top=$(echo "$folders" | awk '{split($1, a, "/"); split($2, b, "/"); if (a[1] != b[1]) print a[1], b[1]}' | sort -u)
status=0
for level in folders top; do
    if ! echo "${!level}" | tsort > /dev/null 2> "${TMPDIR:-/tmp}/folderlayers.$$"; then
        echo "The $level include one another in a cycle:"
        cat "${TMPDIR:-/tmp}/folderlayers.$$"
        status=1
    fi
done
rm -f "${TMPDIR:-/tmp}/folderlayers.$$"
[ "$status" = 0 ] && echo "$(echo "$folders" | wc -l) arrows between folders, no cycle"
exit "$status"
