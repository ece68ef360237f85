#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checker on the package, pedantic: any error, warning or pedantic remark fails.
# Usage: lintian.sh PACKAGE.deb
set -euo pipefail
package=${1:?usage: lintian.sh PACKAGE.deb}
if ! command -v lintian >/dev/null 2>&1; then
    echo "FAIL: lintian is not installed (scripts/setup --test)" >&2
    exit 1
fi
lintian --pedantic --fail-on error,warning,pedantic --tag-display-limit 0 "$package"
echo "ok: lintian --pedantic finds nothing in $(basename "$package")"
