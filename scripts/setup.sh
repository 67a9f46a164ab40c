#!/usr/bin/env bash
# Installs what is missing, configures and builds one preset. Used by play.sh and test.sh.
#   scripts/setup.sh PRESET [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:?usage: scripts/setup.sh PRESET [TARGET...]}
shift

missing=()
while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done < "$here/packages.txt"

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Tarnwick needs these Debian packages first:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

cd "$here"
if [[ ! -f "build/$preset/build.ninja" ]]; then
    cmake --preset "$preset" >&2
fi
if (($#)); then
    cmake --build --preset "$preset" --target "$@" >&2
else
    cmake --build --preset "$preset" >&2
fi
