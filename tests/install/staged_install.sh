#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder, as a package build does, and finds every file the
# desktop needs in its place.
# Usage: staged_install.sh BUILD_DIR STAGE_DIR DESKTOP_ID VERSION SOURCE_DIR
set -euo pipefail
build=${1:?usage: staged_install.sh BUILD_DIR STAGE_DIR DESKTOP_ID VERSION SOURCE_DIR}
stage=${2:?}
id=${3:?}
version=${4:?}
source=${5:?}

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" \
    || { cat "$stage.log" >&2; exit 1; }
root="$stage/usr"

expected=(
    bin/velmo
    bin/velmo-eval
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    share/man/man1/velmo.1.gz
    share/man/man1/velmo-eval.1.gz
    share/man/ru/man1/velmo.1.gz
    share/doc/velmo/LICENSE
    share/doc/velmo/copyright
    share/doc/velmo/changelog.gz
    share/velmo/guide.html
    share/velmo/guide.en.html
    "share/icons/hicolor/scalable/apps/$id.svg"
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for file in "${expected[@]}"; do
    if [[ ! -f $root/$file ]]; then
        echo "FAIL: $file is not installed" >&2
        failures=$((failures + 1))
    fi
done
for program in velmo velmo-eval; do
    if [[ ! -x $root/bin/$program ]]; then
        echo "FAIL: bin/$program is not executable" >&2
        failures=$((failures + 1))
    fi
done

# Each icon is the size its folder names.
if command -v identify >/dev/null 2>&1; then
    for size in "${sizes[@]}"; do
        actual=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x$size/apps/$id.png")
        if [[ $actual != "${size}x$size" ]]; then
            echo "FAIL: the ${size}x$size icon is $actual" >&2
            failures=$((failures + 1))
        fi
    done
fi

# Nothing is installed that this list does not know of.
while IFS= read -r file; do
    known=0
    for name in "${expected[@]}"; do
        [[ $file == "$name" ]] && known=1
    done
    if [[ $known -eq 0 ]]; then
        echo "FAIL: $file is installed but not expected" >&2
        failures=$((failures + 1))
    fi
done < <(cd "$root" && find . -type f | sed 's|^\./||' | sort)

# Compressed as Debian's policy asks (gzip -9n): no name and no time stamp in the header, whose
# flags byte (offset 3) is then 0.
for file in share/man/man1/velmo.1.gz share/man/man1/velmo-eval.1.gz share/doc/velmo/changelog.gz; do
    [[ -f $root/$file ]] || continue
    flags=$(od -An -tu1 -j3 -N1 "$root/$file" | tr -d ' ')
    [[ $flags == 0 ]] || fail "$file carries a name or a time stamp (gzip flags $flags)"
    gzip -t "$root/$file" || fail "$file is not a sound gzip file"
done
# The scalable icon is an SVG document.
if [[ -f $root/share/icons/hicolor/scalable/apps/$id.svg ]]; then
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" \
        || fail "the scalable icon is not an SVG document"
fi

# The installed evaluator runs and knows its version.
if [[ -x $root/bin/velmo-eval ]]; then
    answer=$("$root/bin/velmo-eval" 2+2)
    [[ $answer == 4 ]] || fail "velmo-eval 2+2 printed '$answer'"
    reported=$("$root/bin/velmo-eval" --version)
    [[ $reported == "velmo-eval $version" ]] || fail "velmo-eval --version printed '$reported'"
fi

# The desktop entry and the AppStream data name the installed icon and each other.
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" \
    || fail "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/share/metainfo/$id.metainfo.xml" || fail "the AppStream data does not launch $id.desktop"

if [[ $failures -ne 0 ]]; then
    exit 1
fi
echo "ok: ${#expected[@]} files in place under $stage"
