#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the real calculator: on a private X server and a session bus of its
# own, with the accessibility bridge always on, an AT-SPI client reads the expression line's text,
# caret and selection after typing, a word move and a paste, and hears the text and caret events
# (screenreader.py).
#
# Usage: screenreader.sh VELMO OUTPUT_DIR
# Exits 77 (skipped) when the X tools, the session bus or the AT-SPI client are missing.
set -euo pipefail

velmo=${1:?usage: screenreader.sh VELMO OUTPUT_DIR}
out=${2:?usage: screenreader.sh VELMO OUTPUT_DIR}

# A bus of our own first, so that the accessibility bus and every program below share it.
if [[ -z ${VELMO_SCREENREADER_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null 2>&1 || { echo "SKIP: dbus-run-session is missing"; exit 77; }
    VELMO_SCREENREADER_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb xdpyinfo xdotool xclip xprop openbox
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed"
    exit 77
fi

start_desktop 340 389
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

launch
/usr/bin/python3 "$(dirname "$0")/screenreader.py" "$velmo_pid" "$window" \
    || fail "the screen reader's view of the line is wrong"
