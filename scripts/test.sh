#!/usr/bin/env bash
# Checks the formatting of every C++ file, then builds everything with warnings as errors and runs
# every test through CTest: first the whole suite under AddressSanitizer and UBSan, then a short
# fuzzing run of each reader of outside input (save files, preferences, scene files, sounds), then
# the whole suite in the debug build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

# Against the committed .clang-format; lists each file and line that differs.
check_format() {
    local dirs=()
    for dir in src tests bench tools; do
        if [[ -d "$dir" ]]; then
            dirs+=("$dir")
        fi
    done
    find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
        xargs -0 clang-format --dry-run -Werror
}

# First, as it takes seconds; on a machine without clang-format yet, once the set-up installed it.
formatted=false
if command -v clang-format >/dev/null; then
    check_format
    formatted=true
fi

"$here/scripts/setup.sh" asan
$formatted || check_format
ctest --preset asan

if [[ -x "$here/scripts/fuzz.sh" ]]; then
    "$here/scripts/fuzz.sh" "${TARNWICK_FUZZ_SECONDS:-60}"
fi

"$here/scripts/setup.sh" debug
ctest --preset debug "$@"
