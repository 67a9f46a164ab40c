#!/bin/sh
# Writes the balance report of this folder again: 2000 games per level over all four
# wildernesses (6000 games, seed 1) played by the careful player, with the reckless and the
# random player on the same games beside it. The table goes to report.txt (and report.json),
# the charts with their data and gnuplot script to charts/, and one page of both to index.html.
#   docs/balance/make.sh [TARNWICK] [CONTENT]
# TARNWICK defaults to the tarnwick on the PATH, CONTENT to the repository's content/. Needs the
# gnuplot program (Debian package gnuplot-nox, in packages.txt).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tarnwick=${1:-tarnwick}
content=${2:-$here/../../content}
games_per_level=2000
seed=1

rm -rf "$here/charts"
"$tarnwick" --content "$content" --quiet sim \
    --games $((games_per_level * 3)) --scenario all --difficulty all --seed "$seed" \
    --strategy careful,reckless,random --json "$here/report.json" \
    --plot "$here/charts" --html "$here/index.html" >"$here/report.txt"
# What gnuplot said is only of use when it failed.
rm -f "$here/charts/charts.log"
echo "wrote $here/report.txt, $here/index.html and $here/charts/"
