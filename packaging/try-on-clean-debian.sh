#!/usr/bin/env bash
# Installs a Debian package of the game on a fresh minimal Debian (a chroot made with debootstrap,
# as root, with the network to Debian's archive) and plays from there: what a player's machine
# that never built the game does with `apt install ./tarnwick_*.deb`. Needs the debootstrap package.
#   packaging/try-on-clean-debian.sh FOLDER build/package/tarnwick_VERSION_ARCH.deb
# FOLDER is made if missing and kept for another try; remove it with `rm -rf FOLDER` afterwards.
set -euo pipefail
root=${1:?usage: try-on-clean-debian.sh FOLDER PACKAGE.deb}
deb=${2:?usage: try-on-clean-debian.sh FOLDER PACKAGE.deb}
# shellcheck disable=SC1091 # the machine's own release file
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

if [[ ! -x $root/usr/bin/apt-get ]]; then
    debootstrap --variant=minbase "$suite" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

chroot "$root" sh -ec "
    export DEBIAN_FRONTEND=noninteractive HOME=/root SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    apt-get update -qq
    apt-get install -y -qq /root/$(basename "$deb")
    cd /
    tarnwick --version
    tarnwick check
    tarnwick --quiet --screenshot /root/menu.png --after 2
    ls -l /root/menu.png
    apt-get remove -y -qq tarnwick
    test ! -e /usr/bin/tarnwick
"
echo "installed, played and removed on a fresh $suite; the screenshot is $root/root/menu.png"
