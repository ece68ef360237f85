#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator on a file, or skips (exit 77) when the validator is not installed.
# Usage: validate.sh TOOL [ARGUMENTS...] FILE
set -euo pipefail
tool=${1:?usage: validate.sh TOOL [ARGUMENTS...] FILE}
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
fi
exec "$@"
