#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through CTest: first the readers of
# outside input (save files, preferences, scene files) under AddressSanitizer and UBSan, then a short
# fuzzing run of each reader, then the whole suite.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

"$here/scripts/setup.sh" asan tests_engine tests_nrbf
ctest --preset asan -L '^tests_(engine|nrbf)$'

if [[ -x "$here/scripts/fuzz.sh" ]]; then
    "$here/scripts/fuzz.sh" "${TARNWICK_FUZZ_SECONDS:-60}"
fi

"$here/scripts/setup.sh" debug
ctest --preset debug "$@"
