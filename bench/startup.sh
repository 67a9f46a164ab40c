#!/usr/bin/env bash
# Whole-process time from start to the first drawn frame of the widget gallery, next to a bare
# SDL2 program that finds and opens the same font and draws one line. Both draw offscreen and
# save the frame, so no display is needed.
#   bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-20}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

time_of() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}

game=$(time_of "$build/tarnwick" --quiet --data-dir "$out/data" --scene gallery --screenshot "$out/g.png")
bare=$(time_of "$build/bench/bench_BareSdl" --once "$out/b.png")
echo "gallery, start to first frame: ${game} us"
echo "bare SDL2 program:            ${bare} us"
awk -v g="$game" -v b="$bare" 'BEGIN { printf "ratio: %.2f (aim: at most 1.5)\n", g / b }'
