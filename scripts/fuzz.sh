#!/usr/bin/env bash
# Builds the fuzz preset (clang 14, ASan + UBSan) and runs every fuzz program for SECONDS each
# (default 60) with a memory limit. Each program's corpus lives in build/fuzz/corpus/<Name>, seeded
# from the save-file fixtures and kept between runs. Fails on any crash, leak or sanitizer report.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
fixtures="$here/tests/data"

targets=()
for source in "$here"/tests/fuzz/*Fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("fuzz_${name%Fuzz}")
done
"$here/scripts/setup.sh" fuzz "${targets[@]}"

status=0
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    corpus="$here/build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    # Save-file fixtures seed the readers of save files; other programs bring their own seeds.
    seeds=()
    if [[ -d "$here/tests/fuzz/seeds/$name" ]]; then
        seeds+=("$here/tests/fuzz/seeds/$name")
    elif [[ "$name" == Nrbf* && -d "$fixtures/nrbf" ]]; then
        cp -n "$fixtures"/nrbf/*.dat "$corpus"/ 2>/dev/null || true
    fi
    artifacts="$here/build/fuzz/artifacts/$name/"
    mkdir -p "$artifacts"
    echo "fuzzing $name for ${seconds}s" >&2
    if ! "$here/build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 \
        -timeout=10 -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "${seeds[@]}"; then
        echo "fuzz_$name found a fault; the input is in $artifacts" >&2
        status=1
    fi
done
exit $status
