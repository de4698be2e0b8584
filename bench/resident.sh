#!/usr/bin/env bash
# Measures the game's resident memory in a window under a virtual X server (no GPU, as in CI): at rest on the map
# (pressing Play on the start menu with xdotool) and with level 1 up (--level 1, which passes through the map).
# Targets: the map under 150 MB, a level under 100 MB.
#   bench/resident.sh [BUILD_DIR] [SETTLE_SECONDS] [EXECUTABLE]
set -euo pipefail
build="${1:-build}"
settle="${2:-12}"
exe="${3:-$build/app/zarrow}"
[ -x "$exe" ] || { echo "no $exe; build the zarrow target first" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is needed (Debian package xdotool)" >&2; exit 2; }
. "$(dirname "$0")/virtual-display.sh"

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 * 1024 / 1e6 }' "/proc/$1/status"; }

# Runs the game with the given arguments, lets it settle, and sets `pid`.
start() {
  rm -rf "$work/cache" "$work/data"
  env SDL_AUDIODRIVER=dummy "$exe" --content "$build" --cache "$work/cache" --data "$work/data" "$@" \
    >"$work/out.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early:" >&2; tail -5 "$work/out.log" >&2; exit 1; }
}
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

start
window=$(xdotool search --name '^Zarrow$' | head -n1)
# Play, in the middle of the 1136 x 640 window, leads to the map mode.
xdotool mousemove --window "$window" 568 351 click 1
sleep "$settle"
map=$(rss_mb "$pid")
stop "$pid"
start --level 1
level=$(rss_mb "$pid")
stop "$pid"
printf 'map at rest:   %6.1f MB resident (target 150 MB)\n' "$map"
printf 'level 1 up:    %6.1f MB resident (target 100 MB)\n' "$level"
awk -v m="$map" -v l="$level" 'BEGIN { if (m < 150 && l < 100) print "targets met"; else { print "target missed"; exit 1 } }'
