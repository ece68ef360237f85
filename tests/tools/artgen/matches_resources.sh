#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture, the icon and the legend afresh and compares them byte for byte with the
# committed files, so that a picture nobody redrew after a change of the drawing cannot land.
# Usage: matches_resources.sh ARTGEN RESOURCES_DIR SCRATCH_DIR
set -euo pipefail
artgen=${1:?usage: matches_resources.sh ARTGEN RESOURCES_DIR SCRATCH_DIR}
resources=${2:?}
drawn=${3:?}

rm -rf "$drawn"
mkdir -p "$drawn"
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$artgen" "$drawn"

failures=0
for file in "$drawn"/*; do
    name=$(basename "$file")
    if [[ ! -f $resources/$name ]]; then
        echo "FAIL: artgen draws $name, which is not committed" >&2
        failures=$((failures + 1))
    elif ! cmp -s "$file" "$resources/$name"; then
        echo "FAIL: $name differs from what artgen draws ($file)" >&2
        failures=$((failures + 1))
    fi
done
# A committed picture that artgen no longer draws is stale too.
for file in "$resources"/BITMAP* "$resources"/ICON0* "$resources"/STR1*; do
    name=$(basename "$file")
    if [[ ! -f $drawn/$name ]]; then
        echo "FAIL: $name is committed but artgen does not draw it" >&2
        failures=$((failures + 1))
    fi
done
if [[ $failures -ne 0 ]]; then
    echo "Redraw with: cmake --build <build dir> --target artwork" >&2
    exit 1
fi
echo "ok: $(find "$drawn" -type f | wc -l) files match what artgen draws"
