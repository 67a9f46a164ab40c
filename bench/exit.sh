#!/usr/bin/env bash
# How long the game takes to end once its window is closed: the game is started and left to run
# for a few seconds (sound open, the main menu shown), then asked to quit as closing the window
# does (SIGTERM becomes SDL's quit event) and the time until the process has ended is taken.
# Median of repeated runs; SDL_VIDEODRIVER=dummy by default, SDL_AUDIODRIVER as it is set.
#   bench/exit.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: bench/exit.sh BUILD_DIR [RUNS]}
runs=${2:-10}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
content=()
if [ -n "${TARNWICK_BENCH_CONTENT:-}" ]; then
    content=(--content "$TARNWICK_BENCH_CONTENT")
fi
python3 - "$runs" "$build" "${content[@]}" <<'PY'
import os, signal, statistics, subprocess, sys, tempfile, time

runs, build, content = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times = []
with tempfile.TemporaryDirectory() as data:
    for _ in range(runs):
        game = subprocess.Popen([f"{build}/tarnwick", "--quiet", "--data-dir", data, *content],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        start = time.monotonic()
        game.send_signal(signal.SIGTERM)
        game.wait()
        times.append((time.monotonic() - start) * 1000)
t = sorted(times)
print(f"quit to process end  median {statistics.median(t):6.1f} ms  "
      f"(min {t[0]:.1f}, max {t[-1]:.1f}, {runs} runs, sound: "
      f"{os.environ.get('SDL_AUDIODRIVER', 'default')})")
PY
