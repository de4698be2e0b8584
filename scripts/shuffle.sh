#!/usr/bin/env bash
# Runs every test program of a build whole, in one process, in a shuffled order, so that a test which passes only
# after (or before) another one shows. Usage: scripts/shuffle.sh [build folder] [seed ...]
# Without seeds one is drawn; every run prints its program and seed, so a failure can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${1:-build}"
shift || true
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then seeds=($((RANDOM * 32768 + RANDOM))); fi
# Window tests need a display: use the one we have, else a virtual X server on a free display number.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$displayfile"' EXIT
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  if [ -s "$displayfile" ]; then export DISPLAY=":$(head -n1 "$displayfile")"; fi
fi
export SDL_AUDIODRIVER=dummy
export ZARROW_TEST_DATA="$root/tests/data"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
cd "$build"
failed=()
for program in tests/zarrow_*_tests; do
  [ -x "$program" ] || continue
  for seed in "${seeds[@]}"; do
    if ./"$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$program.shuffle.log" 2>&1; then
      echo "shuffled: $(basename "$program") seed $seed: passed"
    else
      echo "shuffled: $(basename "$program") seed $seed: FAILED (log: $build/$program.shuffle.log)"
      grep -E '^\[  FAILED  \]' "$program.shuffle.log" | sort -u | head -20 || true
      failed+=("$(basename "$program"):$seed")
    fi
  done
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "shuffled runs failed: ${failed[*]}"
  exit 1
fi
