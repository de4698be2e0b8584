#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target zarrow
exec ./build/app/zarrow "$@"
