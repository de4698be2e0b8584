#!/usr/bin/env bash
# Measures the game at rest: starts it in a window under a virtual X server, lets it reach its still map screen,
# then reads its CPU time (all threads) and resident memory over a quiet interval. When a peer match-3 game is
# installed (gweled or kdiamond), it is measured the same way on the same X server and the ratio is printed.
# Target: a still screen under 3% of one core.
#   bench/idle.sh [BUILD_DIR] [SECONDS] [SETTLE_SECONDS]
set -euo pipefail
build="${1:-build}"
seconds="${2:-20}"
settle="${3:-8}"
exe="$build/app/zarrow"
[ -x "$exe" ] || { echo "no $exe; build the zarrow target first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; exit 2; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# Both games get the same scratch home, with a silent ALSA device as their sound card (a virtual X server has none).
mkdir -p "$work/home/.config" "$work/home/.local/share"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/home/.asoundrc"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"

ticks=$(getconf CLK_TCK)

# CPU seconds (user + system, every thread) of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Starts a command, waits until it has settled, and prints "<percent of one core> <resident KiB>".
measure() {
  "$@" >"$work/out.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || { echo "$1 ended early:" >&2; tail -5 "$work/out.log" >&2; exit 1; }
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  local rss
  rss=$(rss_kib "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" -v r="$rss" \
    'BEGIN { printf "%.2f %d\n", 100 * d / t / s, r }'
}

# ALSA's null device never blocks, so a sound thread writing to it spins; SDL's own silent driver keeps the pace of
# a real sound card instead.
read -r game_cpu game_rss < <(SDL_AUDIODRIVER=dummy measure "$exe" --cache "$work/cache" --data "$work/data")
printf 'zarrow (still map screen): %6.2f%% of one core, %6.1f MiB resident\n' "$game_cpu" "$(awk -v r="$game_rss" 'BEGIN { print r / 1024 }')"

peer=""
for candidate in gweled kdiamond /usr/games/gweled /usr/games/kdiamond; do
  if command -v "$candidate" >/dev/null 2>&1; then peer="$(command -v "$candidate")"; break; fi
done
if [ -z "$peer" ]; then
  echo "no peer game installed (gweled or kdiamond); nothing to compare with"
else
  read -r peer_cpu peer_rss < <(measure "$peer")
  printf '%-26s %6.2f%% of one core, %6.1f MiB resident\n' "$(basename "$peer") (its start screen):" "$peer_cpu" \
    "$(awk -v r="$peer_rss" 'BEGIN { print r / 1024 }')"
  awk -v g="$game_cpu" -v p="$peer_cpu" -v gr="$game_rss" -v pr="$peer_rss" 'BEGIN {
    if (p > 0) printf "ratio: CPU %.2f x the peer", g / p; else printf "ratio: the peer used no measurable CPU";
    printf ", memory %.2f x\n", gr / pr }'
fi
awk -v g="$game_cpu" 'BEGIN { if (g < 3) print "target met: under 3% of one core"; else { print "target missed: 3% of one core"; exit 1 } }'
