#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture (in both languages), the icon and the legend afresh and compares them byte for byte with the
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
# Both languages: the pictures in the folder itself and the translated ones under en/.
while IFS= read -r name; do
    if [[ ! -f $resources/$name ]]; then
        echo "FAIL: artgen draws $name, which is not committed" >&2
        failures=$((failures + 1))
    elif ! cmp -s "$drawn/$name" "$resources/$name"; then
        echo "FAIL: $name differs from what artgen draws ($drawn/$name)" >&2
        failures=$((failures + 1))
    fi
done < <(cd "$drawn" && find . -type f -printf '%P\n' | sort)
# A committed picture that artgen no longer draws is stale too.
while IFS= read -r name; do
    if [[ ! -f $drawn/$name ]]; then
        echo "FAIL: $name is committed but artgen does not draw it" >&2
        failures=$((failures + 1))
    fi
done < <(cd "$resources" && { ls -1 BITMAP* ICON0* STR1*; find en -type f 2>/dev/null; } | sort)
if [[ $failures -ne 0 ]]; then
    echo "Redraw with: cmake --build <build dir> --target artwork" >&2
    exit 1
fi
echo "ok: $(find "$drawn" -type f | wc -l) files match what artgen draws"
