#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the whole prefix elsewhere and plays from there:
# the installed program must find the content it came with, from its own place, with no source
# tree and no content setting in reach; and without that content it must say so, not fall back.
#   moved_install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: moved_install.sh BUILD_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/first" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install"
}
mv "$work/first" "$work/moved"
mkdir "$work/home" "$work/elsewhere"
game=$work/moved/bin/tarnwick

# A bare environment: no TARNWICK_CONTENT_DIR, a home of its own, run from an unrelated folder.
# Only the sanitizers' settings stay, for the run under them (the leak suppressions).
play() {
    (cd "$work/elsewhere" && env -i HOME="$work/home" PATH=/usr/bin:/bin SDL_VIDEODRIVER=dummy \
        SDL_AUDIODRIVER=dummy ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} "$game" "$@")
}

play check >"$work/check.txt" 2>&1 || {
    cat "$work/check.txt" >&2
    fail "tarnwick check of the moved installation"
}
grep -q "^content is clean" "$work/check.txt" || fail "check did not report clean content"

play --screenshot "$work/menu.png" --after 2 --quiet >"$work/shot.txt" 2>&1 || {
    cat "$work/shot.txt" >&2
    fail "screenshot from the moved installation"
}
# WIDTHxHEIGHT of a PNG file from its header, or nothing when the signature is not a PNG's.
png_size() {
    [[ $(od -An -tx1 -N8 "$1" | tr -d ' \n') == 89504e470d0a1a0a ]] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'
}
size=$(png_size "$work/menu.png")
[[ $size == 540x960 ]] || fail "the screenshot is '$size', not a 540x960 PNG"

# Each icon is a picture of the size its folder promises.
icons=0
for icon in "$work"/moved/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(png_size "$icon") == "$folder" ]] || fail "$icon is '$(png_size "$icon")'"
    icons=$((icons + 1))
done
((icons >= 6)) || fail "only $icons icons installed"

# Desktop entry, metadata and icons checked together as the desktop will see them.
if ! appstreamcli validate-tree --no-net "$work/moved" >"$work/tree.txt" 2>&1; then
    cat "$work/tree.txt" >&2
    fail "appstreamcli validate-tree of the installation"
fi

# Without its content the installed program names the place it looked in and stops.
rm -rf "$work/moved/share/tarnwick/content"
if play check >"$work/lost.txt" 2>&1; then
    cat "$work/lost.txt" >&2
    fail "check passed without the installed content (content from elsewhere?)"
fi
grep -q "content is not found: looked in $work/moved/share/tarnwick/content" "$work/lost.txt" || {
    cat "$work/lost.txt" >&2
    fail "the error does not name the installed content folder"
}
echo "the moved installation plays"
