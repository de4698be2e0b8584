#!/usr/bin/env bash
# Builds everything and runs every test. Usage: scripts/test.sh [preset]   (default, sanitize, ci; tsan builds and
# runs only the test programs whose code starts threads)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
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
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# Under a sanitizer preset, the tests listed in tests/<preset>-known-failures.txt are left out (a parameterised
# test by its name without the parameter's comment).
exclude=()
known="tests/$preset-known-failures.txt"
if { [ "$preset" = sanitize ] || [ "$preset" = tsan ]; } && [ -s "$known" ]; then
  pattern=$(grep -v '^#' "$known" | sed 's/[].[*^$()+?{}|]/\\&/g' | paste -sd'|')
  [ -n "$pattern" ] && exclude=(-E "^($pattern)( .*)?\$")
fi
ctest --preset "$preset" "${exclude[@]}"
