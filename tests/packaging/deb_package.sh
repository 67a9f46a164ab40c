#!/usr/bin/env bash
# Makes the Debian package of the build with CPack and reads it back with dpkg-deb: its control
# fields, its dependencies (the runtime libraries' packages and the font, no build packages) and
# its files (the program, all of the content, the desktop files, all below /usr, owned by root).
#   deb_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=${1:?usage: deb_package.sh BUILD_DIR SOURCE_DIR VERSION}
source=${2:?}
version=${3:?}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
arch=$(dpkg --print-architecture)
deb=$work/tarnwick_${version}_$arch.deb
[[ -f $deb ]] || fail "no $(basename "$deb") made: $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tarnwick ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ -n $(field Description) ]] || fail "no Description"

depends=$(field Depends)
# The package names of each dependency, without versions or alternatives' bars.
names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -v '^$' | sort -u)
for needed in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 \
    libvorbisfile3 libfontconfig1 fonts-noto-cjk; do
    grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
if grep -E -e '-dev$|^cmake$|^g\+\+|^libgtest' <<<"$names"; then
    fail "Depends names build packages: $depends"
fi
# shlibdeps gives the lowest versions the program was linked against.
grep -q 'libsdl2-2.0-0 (>= ' <<<"$depends" || fail "no version on libsdl2-2.0-0: $depends"

dpkg-deb --contents "$deb" >"$work/contents.txt"
awk '{print $6}' "$work/contents.txt" | sed 's|/$||' >"$work/files.txt"
share=./usr/share
id=org.tarnwick.Tarnwick
for expected in ./usr/bin/tarnwick "$share/tarnwick/content/scenes/boot.jsonc" \
    "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/$id.svg" "$share/man/man6/tarnwick.6.gz"; do
    grep -qxF "$expected" "$work/files.txt" || fail "the package lacks $expected"
done
for size in 16 32 48 64 128 256; do
    grep -qxF "$share/icons/hicolor/${size}x$size/apps/$id.png" "$work/files.txt" ||
        fail "the package lacks the ${size}x$size icon"
done
# All of the content, and nothing of the build besides the program.
shipped=$(awk -v dir="$share/tarnwick/content/" '$1 ~ /^-/ && index($6, dir) == 1' \
    "$work/contents.txt" | wc -l)
present=$(cd "$source/content" && find . -type f | wc -l)
[[ $shipped -eq $present ]] || fail "$shipped content files packed, $present in the sources"
if grep -vE '^\.(/usr(/.*)?)?$' "$work/files.txt"; then
    fail "files outside /usr"
fi
if grep -E 'tests_|render_icon|\.a$|\.o$' "$work/files.txt"; then
    fail "build files packed"
fi
if awk '$2 != "root/root"' "$work/contents.txt" | grep .; then
    fail "files not owned by root"
fi
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
