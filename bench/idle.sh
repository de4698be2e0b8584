#!/usr/bin/env bash
# Measures the game at rest: starts it in a window under a virtual X server, lets it settle on its start menu, then
# reads its CPU time (all threads) and resident memory over a quiet interval; with xdotool it presses Play and
# measures the map mode's still screen too. When a peer match-3 game is installed (gweled or kdiamond), it is
# measured the same way on the same X server and the ratio to the last screen measured is printed.
# Target: a still screen under 3% of one core.
#   bench/idle.sh [BUILD_DIR] [SECONDS] [SETTLE_SECONDS]
set -euo pipefail
build="${1:-build}"
seconds="${2:-20}"
settle="${3:-8}"
exe="$build/app/zarrow"
[ -x "$exe" ] || { echo "no $exe; build the zarrow target first" >&2; exit 2; }
. "$(dirname "$0")/virtual-display.sh"
# Both games get a silent ALSA device as their sound card (a virtual X server has none).
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/home/.asoundrc"

ticks=$(getconf CLK_TCK)

# CPU seconds (user + system, every thread) of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# CPU use in percent of one core over the measuring interval, and the resident KiB at its end, of a running process.
sample() {
  local pid=$1 before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" -v r="$(rss_kib "$pid")" \
    'BEGIN { printf "%.2f %d\n", 100 * d / t / s, r }'
}

# Starts a command and lets it settle; sets `pid`.
start() {
  "$@" >"$work/out.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "$1 ended early:" >&2; tail -5 "$work/out.log" >&2; exit 1; }
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

report() {
  printf '%-34s %6.2f%% of one core, %6.1f MiB resident\n' "$1" "$2" "$(awk -v r="$3" 'BEGIN { print r / 1024 }')"
}

# ALSA's null device never blocks, so a sound thread writing to it spins; SDL's own silent driver keeps the pace of
# a real sound card instead.
start env SDL_AUDIODRIVER=dummy "$exe" --cache "$work/cache" --data "$work/data"
game=$pid
read -r game_cpu game_rss < <(sample "$game")
report "zarrow (start menu):" "$game_cpu" "$game_rss"
worst=$game_cpu
if command -v xdotool >/dev/null; then
  # Play, in the middle of the 1136 x 640 window, leads to the map mode.
  window=$(xdotool search --name '^Zarrow$' | head -n1)
  xdotool mousemove --window "$window" 568 351 click 1
  sleep "$settle"
  read -r game_cpu game_rss < <(sample "$game")
  report "zarrow (map mode, after Play):" "$game_cpu" "$game_rss"
  worst=$(awk -v a="$worst" -v b="$game_cpu" 'BEGIN { print (a > b ? a : b) }')
else
  echo "(xdotool is not installed: the map mode behind Play is not measured)"
fi
stop "$game"

peer=""
for candidate in gweled kdiamond /usr/games/gweled /usr/games/kdiamond; do
  if command -v "$candidate" >/dev/null 2>&1; then peer="$(command -v "$candidate")"; break; fi
done
if [ -z "$peer" ]; then
  echo "no peer game installed (gweled or kdiamond); nothing to compare with"
else
  start "$peer"
  read -r peer_cpu peer_rss < <(sample "$pid")
  stop "$pid"
  report "$(basename "$peer") (its start screen):" "$peer_cpu" "$peer_rss"
  awk -v g="$game_cpu" -v p="$peer_cpu" -v gr="$game_rss" -v pr="$peer_rss" 'BEGIN {
    if (p > 0) printf "ratio: CPU %.2f x the peer", g / p; else printf "ratio: the peer used no measurable CPU";
    printf ", memory %.2f x\n", gr / pr }'
fi
awk -v g="$worst" 'BEGIN { if (g < 3) print "target met: every still screen under 3% of one core"; else { print "target missed: 3% of one core"; exit 1 } }'
