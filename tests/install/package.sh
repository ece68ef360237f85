#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a scratch root and runs velmo-eval from it. `dpkg -x` unpacks
# without the package database, so the check needs no container and leaves the machine's own
# installed packages alone; the dependencies are checked from the package's fields instead.
# Usage: package.sh PACKAGE.deb SCRATCH_DIR
set -euo pipefail
package=${1:?usage: package.sh PACKAGE.deb SCRATCH_DIR}
scratch=${2:?usage: package.sh PACKAGE.deb SCRATCH_DIR}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

depends=$(dpkg-deb --field "$package" Depends)
recommends=$(dpkg-deb --field "$package" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
# Found from the programs by dpkg-shlibdeps, not written by hand.
[[ $depends == *libqt6widgets6* && $depends == *libstdc++6* ]] \
    || fail "the dependencies miss the Qt 6 or C++ runtime"
[[ $depends != *libasan* && $depends != *libubsan* ]] || fail "the package holds a sanitized build"
for recommended in fonts-wine qt6-translations-l10n qt6-wayland; do
    [[ $recommends == *"$recommended"* ]] || fail "$recommended is not recommended"
done

rm -rf "$scratch"
mkdir -p "$scratch"
dpkg -x "$package" "$scratch"

answer=$("$scratch/usr/bin/velmo-eval" 2+2) || true
[[ $answer == 4 ]] || fail "velmo-eval 2+2 from the package printed '$answer'"
# Every library the window needs is on this machine, where the dependencies say it comes from.
if missing=$(ldd "$scratch/usr/bin/velmo" | grep 'not found'); then
    fail "velmo needs libraries that are missing: $missing"
fi
for file in usr/share/applications usr/share/metainfo usr/share/icons/hicolor/256x256/apps \
    usr/share/man/man1/velmo.1.gz usr/share/man/man1/velmo-eval.1.gz \
    usr/share/doc/velmo/copyright usr/share/doc/velmo/changelog.gz; do
    [[ -e $scratch/$file ]] || fail "$file is not in the package"
done

[[ $failures -eq 0 ]] || exit 1
echo "ok: $(basename "$package") unpacks and velmo-eval 2+2 prints $answer"
