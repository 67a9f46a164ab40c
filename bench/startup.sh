#!/usr/bin/env bash
# Whole-process time from start to the first presented frame of the main menu, next to a bare
# SDL2 program that opens the same window, finds and opens the same font and draws one line.
# Each program prints the monotonic clock right after its first present and ends; the time is
# taken from just before the process is started. Median (and spread) of repeated runs. The game
# is timed as a returning player starts it (a data folder kept between runs, which a normal start
# must not write to) and, apart, on a fresh data folder each run (the first start writes its
# preferences). With SDL_VIDEODRIVER=dummy (the default here) no display is needed.
#   bench/startup.sh BUILD_DIR [RUNS] [SCENE]      (SCENE: mainmenu, the default, or gallery)
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS] [SCENE]}
runs=${2:-20}
scene=${3:-mainmenu}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
content=()
if [ -n "${TARNWICK_BENCH_CONTENT:-}" ]; then
    content=(--content "$TARNWICK_BENCH_CONTENT")
fi

python3 - "$runs" "$scene" "$build" "$out" "${content[@]}" <<'PY'
import os, statistics, subprocess, sys, time

runs, scene, build, out = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
content = sys.argv[5:]

def first_frame_ms(command, env):
    start = time.monotonic_ns()
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True)
    for line in done.stdout.splitlines():
        if line.startswith("first-frame-ns "):
            return (int(line.split()[1]) - start) / 1e6
    sys.exit(f"{command[0]} ended ({done.returncode}) without presenting a frame")

game_env = dict(os.environ, TARNWICK_FIRST_FRAME_EXIT=scene)
# The main menu is reached as a player reaches it, through the boot scene; another scene (the
# gallery, say) is started on its own.
start = [] if scene == "mainmenu" else ["--scene", scene]
game = [f"{build}/tarnwick", "--quiet", "--data-dir", f"{out}/data", *start, *content]
bare = [f"{build}/bench/bench_BareSdl", "--first-frame"]
# A returning player accepted the first start's disclaimer: accepted here as a click would,
# in a headless run that makes the data folder.
subprocess.run([f"{build}/tarnwick", "--quiet", "--data-dir", f"{out}/data", *content,
                "--screenshot", f"{out}/accepted.png", "--after", "1",
                "--click", "Disclaimer/Accept@0.5"],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
# A fresh data folder's first screen is that disclaimer, in the boot scene.
fresh_env = dict(game_env, TARNWICK_FIRST_FRAME_EXIT="boot") if scene == "mainmenu" else game_env
# The first starts settle what the data folder holds; not timed.
first_frame_ms(game, game_env)
first_frame_ms(game, game_env)
times = {"game": [], "fresh": [], "bare": []}
for run in range(runs):
    # Alternated, so a load on the machine falls on all alike.
    times["game"].append(first_frame_ms(game, game_env))
    times["bare"].append(first_frame_ms(bare, os.environ))
    fresh = [f"{build}/tarnwick", "--quiet", "--data-dir", f"{out}/fresh{run}", *start, *content]
    times["fresh"].append(first_frame_ms(fresh, fresh_env))
for name, label in (("game", f"{scene}, start to first frame"),
                    ("fresh", "fresh data folder (disclaimer)"), ("bare", "bare SDL2 program")):
    t = sorted(times[name])
    print(f"{label:<32} median {statistics.median(t):7.1f} ms  "
          f"(min {t[0]:.1f}, max {t[-1]:.1f}, {runs} runs)")
ratio = statistics.median(times["game"]) / statistics.median(times["bare"])
print(f"ratio: {ratio:.2f} (aim: at most 1.1)")
PY
