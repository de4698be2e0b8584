#!/usr/bin/env bash
# Measures the game at rest: starts it in a window under a virtual X server, lets it settle, then reads its CPU time
# (all threads) and resident memory over a quiet interval, on its start menu, in the map mode behind Play (with
# xdotool), in level 1 with its swap lesson and in level 55 (bubbles, cages and blocks), and in level 55 while the
# pointer swaps pieces. When a peer match-3 game is installed (gweled or kdiamond), it is measured the same way in
# the same run, on its start screen, on its board at rest and while swapping, and each figure is set beside the
# peer's. The machine's load is printed with each figure.
# Targets: a still screen under 3% of one core (the map mode's under 2%), level 55 while swapping under 12%.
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
load() { awk '{ print $1 }' /proc/loadavg; }

# CPU use in percent of one core over the measuring interval, the resident KiB at its end and the machine's load
# average, of a running process.
sample() {
  local pid=$1 before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" -v r="$(rss_kib "$pid")" -v l="$(load)" \
    'BEGIN { printf "%.2f %d %s\n", 100 * d / t / s, r, l }'
}

# Starts a command and lets it settle for the given seconds; sets `pid`.
start() {
  local wait=$1
  shift
  "$@" >"$work/out.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep "$wait"
  kill -0 "$pid" 2>/dev/null || { echo "$1 ended early:" >&2; tail -5 "$work/out.log" >&2; exit 1; }
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The figures by name: CPU percent, resident KiB and load.
declare -A cpu rss loads
measure() {
  local name=$1
  read -r cpu[$name] rss[$name] loads[$name] < <(sample "$2")
}

# Presses and lets go in a window (its own pixels), with the moves between that a drag makes.
drag() {
  local window=$1 x1=$2 y1=$3 x2=$4 y2=$5
  xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
  sleep 0.1
  xdotool mousemove --window "$window" $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
  sleep 0.1
  xdotool mousemove --window "$window" "$x2" "$y2"
  sleep 0.1
  xdotool mouseup 1
}
# Swaps pieces in turn, one pair a second, until killed: each cell of the given centres and pitch with the cell to
# its right, then with the cell below it (most such swaps make no line and go back, some set off cascades).
swapping() {
  local window=$1 x0=$2 y0=$3 pitch=$4 columns=$5 rows=$6 mode=$7
  while :; do
    for ((r = 0; r < rows - 1; ++r)); do
      for ((c = 0; c < columns - 1; ++c)); do
        local x=$((x0 + c * pitch)) y=$((y0 + r * pitch))
        for to in "$((x + pitch)) $y" "$x $((y + pitch))"; do
          if [ "$mode" = drag ]; then
            drag "$window" "$x" "$y" $to
          else
            xdotool mousemove --window "$window" "$x" "$y" click 1
            sleep 0.15
            xdotool mousemove --window "$window" $to click 1
          fi
          sleep 0.8
        done
      done
    done
  done
}
# Measures a process while `swapping` runs beside it.
measure_swapping() {
  local name=$1 game=$2
  shift 2
  swapping "$@" &
  local player=$!
  measure "$name" "$game"
  kill "$player" 2>/dev/null || true
  wait "$player" 2>/dev/null || true
}

have_xdotool=0
command -v xdotool >/dev/null && have_xdotool=1
game_env=(env SDL_AUDIODRIVER=dummy)
# ALSA's null device never blocks, so a sound thread writing to it spins; SDL's own silent driver keeps the pace of
# a real sound card instead.
start "$settle" "${game_env[@]}" "$exe" --cache "$work/cache" --data "$work/data"
measure menu "$pid"
if [ "$have_xdotool" = 1 ]; then
  # Play, in the middle of the 1136 x 640 window, leads to the map mode.
  window=$(xdotool search --name '^Zarrow$' | head -n1)
  xdotool mousemove --window "$window" 568 351 click 1
  sleep "$settle"
  measure map "$pid"
fi
stop "$pid"
# A level opens through the map and plays its entry (and level 1 its level-map lessons, up to its swap lesson) before
# it rests.
level_settle=$((settle * 5))
start "$level_settle" "${game_env[@]}" "$exe" --cache "$work/cache1" --data "$work/data1" --level 1
measure level1 "$pid"
stop "$pid"
start "$level_settle" "${game_env[@]}" "$exe" --cache "$work/cache55" --data "$work/data55" --level 55
measure level55 "$pid"
if [ "$have_xdotool" = 1 ]; then
  # The board's cells lie 88 pixels apart from (128, 56) in the 1136 x 640 window.
  window=$(xdotool search --name '^Zarrow$' | head -n1)
  measure_swapping swapping55 "$pid" "$window" 128 144 88 8 6 drag
fi
stop "$pid"

peer=""
for candidate in gweled kdiamond /usr/games/gweled /usr/games/kdiamond; do
  if command -v "$candidate" >/dev/null 2>&1; then peer="$(command -v "$candidate")"; break; fi
done
if [ -n "$peer" ]; then
  start "$settle" "$peer"
  measure peer_start "$pid"
  if [ "$have_xdotool" = 1 ] && [ "$(basename "$peer")" = gweled ]; then
    # Its window: a menu bar, then the welcome screen, whose Endless game opens an 8 x 8 board of 48-pixel cells.
    window=$(xdotool search --name '^Gweled$' | head -n1)
    xdotool mousemove --window "$window" 52 324 click 1
    sleep "$settle"
    measure peer_board "$pid"
    measure_swapping peer_swapping "$pid" "$window" 24 51 48 8 8 click
  fi
  stop "$pid"
fi

report() {
  local label=$1 name=$2 peer_name=${3:-}
  [ -n "${cpu[$name]:-}" ] || return 0
  printf '%-40s %6.2f%% of one core, %6.1f MiB resident (load %s)' "$label" "${cpu[$name]}" \
    "$(awk -v r="${rss[$name]}" 'BEGIN { print r / 1024 }')" "${loads[$name]}"
  if [ -n "$peer_name" ] && [ -n "${cpu[$peer_name]:-}" ]; then
    awk -v g="${cpu[$name]}" -v p="${cpu[$peer_name]}" 'BEGIN {
      if (p > 0) printf "; %.1f x the peer\n", g / p; else print "; the peer used no measurable CPU" }'
  else
    printf '\n'
  fi
}
report "zarrow (start menu):" menu peer_start
report "zarrow (map mode, after Play):" map peer_start
report "zarrow (level 1 and its lesson at rest):" level1 peer_board
report "zarrow (level 55 at rest):" level55 peer_board
report "zarrow (level 55 while swapping):" swapping55 peer_swapping
if [ -n "$peer" ]; then
  report "$(basename "$peer") (its start screen):" peer_start
  report "$(basename "$peer") (its board at rest):" peer_board
  report "$(basename "$peer") (its board while swapping):" peer_swapping
else
  echo "no peer game installed (gweled or kdiamond); nothing to compare with"
fi
awk -v menu="${cpu[menu]}" -v map="${cpu[map]:-0}" -v l1="${cpu[level1]}" -v l55="${cpu[level55]}" \
  -v sw="${cpu[swapping55]:-0}" 'BEGIN {
  missed = 0
  if (menu >= 3 || l1 >= 3 || l55 >= 3) { print "target missed: a still screen under 3% of one core"; missed = 1 }
  if (map >= 2) { print "target missed: the map mode under 2% of one core"; missed = 1 }
  if (sw >= 12) { print "target missed: level 55 while swapping under 12% of one core"; missed = 1 }
  if (!missed) print "targets met: still screens under 3% of one core (the map under 2%), swapping under 12%"
  exit missed }'
