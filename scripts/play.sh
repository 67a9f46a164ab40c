#!/usr/bin/env bash
# Builds the game if needed and starts it; arguments go to the tarnwick command.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh" release tarnwick
exec "$here/build/release/tarnwick" --content "$here/content" "$@"
