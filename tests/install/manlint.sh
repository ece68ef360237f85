#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats each manual page with every warning on and fails on any warning; skips (exit 77)
# without man-db.
# Usage: manlint.sh PAGE...
set -euo pipefail
if ! command -v man >/dev/null 2>&1; then
    echo "SKIP: man is not installed"
    exit 77
fi
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [[ -n $warnings ]]; then
        echo "FAIL: $page:" >&2
        echo "$warnings" >&2
        exit 1
    fi
    echo "ok: $page"
done
