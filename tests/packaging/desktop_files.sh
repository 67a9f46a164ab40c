#!/usr/bin/env bash
# The menu entry and the software-centre metadata as the desktop's own validators read them, and
# the metadata's newest release being this version of the game.
#   desktop_files.sh PACKAGING_DIR VERSION
set -euo pipefail
dir=${1:?usage: desktop_files.sh PACKAGING_DIR VERSION}
version=${2:?}
id=org.tarnwick.Tarnwick

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# desktop-file-validate prints hints without failing; a clean entry prints nothing at all.
report=$(desktop-file-validate "$dir/$id.desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --explain "$dir/$id.metainfo.xml" ||
    fail "appstreamcli validate"

# The first release listed is the newest; a version bump without a release entry is caught here.
newest=$(grep -o '<release version="[^"]*"' "$dir/$id.metainfo.xml" | head -n1 | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "newest release in the metadata is $newest, the game is $version"
grep -qx "Icon=$id" "$dir/$id.desktop" || fail "the entry's icon is not $id"
echo "desktop entry and metadata are valid"
