#!/usr/bin/env bash
# The CPU a still screen costs: the game is started, left alone for a few seconds to settle, then
# its CPU time (every thread, user and system, from /proc) over the measured seconds is given as a
# share of one core. Median of repeated runs.
#   bench/idle.sh BUILD_DIR [SECONDS] [PAGE] [RUNS]
# PAGE: menu (the main menu, the default) or location (a saved game continued from slot 1, on its
# location page; the saves of docs/screenshots). SDL_VIDEODRIVER=dummy by default; for a real
# window start an X server (Xvfb :99 &) and run with DISPLAY=:99 SDL_VIDEODRIVER=x11. SETTLE
# seconds of waiting before the measure (4 on the menu, 12 on the location page).
set -euo pipefail
build=${1:?usage: bench/idle.sh BUILD_DIR [SECONDS] [PAGE] [RUNS]}
seconds=${2:-30}
page=${3:-menu}
runs=${4:-3}
here=$(cd "$(dirname "$0")" && pwd)
saves=$here/../docs/screenshots/saves
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Seconds before the measure: the main menu is still at once; a continued game first slides its
# screen in and lets its stat bars count up to their values (about 8 s).
settle=${SETTLE:-4}
[ "$page" = location ] && settle=${SETTLE:-12}
content=()
if [ -n "${TARNWICK_BENCH_CONTENT:-}" ]; then
    content=(--content "$TARNWICK_BENCH_CONTENT")
fi
ticks=$(getconf CLK_TCK)

cpu_ticks() {  # user + system ticks of a process, every thread
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

shares=()
for _ in $(seq "$runs"); do
    data=$(mktemp -d)
    args=()
    if [ "$page" = location ]; then
        "$build/tarnwick" save write gamestate "$saves/gamestate.json" "$data/p1_gamestate.dat"
        "$build/tarnwick" save write multipleremaining "$saves/counters-near-safety.json" \
            "$data/p1_multipleremaining.dat"
        "$build/tarnwick" save write nextlocation "$saves/nextlocation.json" \
            "$data/p1_nextlocation.dat"
        args=(--click Screens/Home/Slots/Slot1@1 --click Screens/Home/Continue@2)
    fi
    "$build/tarnwick" --quiet --data-dir "$data" "${content[@]}" "${args[@]}" &
    pid=$!
    sleep "$settle"
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$data"
    shares+=("$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }')")
done
printf '%s\n' "${shares[@]}" | sort -g | awk -v page="$page" -v s="$seconds" \
    -v driver="$SDL_VIDEODRIVER" '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s page, %s driver, %d s: median %.2f %% of a core (min %.2f, max %.2f, %d runs)\n",
               page, driver, s, m, v[1], v[NR], NR }'
