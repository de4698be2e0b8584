#!/usr/bin/env bash
# Times the game's start-up to its first drawn frame of the publisher's logo: `zarrow --screenshot` starts offscreen,
# runs the start-up sequence and writes that frame. Target: under 400 ms.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-20}"
exe="$build/app/zarrow"
[ -x "$exe" ] || { echo "no $exe; build the zarrow target first" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmd=("$exe" --cache "$work/cache" --data "$work/data" --screenshot "$work/shot.png")
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 2 --runs "$runs" "${cmd[*]} 2>/dev/null"
  exit 0
fi
"${cmd[@]}" 2>/dev/null  # warm-up
total=0
best=""
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "${cmd[@]}" 2>/dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  total=$((total + ms))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "start-up to first frame: mean $((total / runs)) ms, best ${best} ms over $runs runs (target < 400 ms)"
