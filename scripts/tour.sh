#!/usr/bin/env bash
# Writes a picture of every screen a new player meets, in a landscape (1136 x 640) and an upright (640 x 1136)
# window, into OUT: the logo, the start menu, the map zoomed in and out, its settings, credits and profile, pregames,
# out of lives, the unlock-gates screen, a lesson, a level of each mode with its HUD, the level map, the gear's
# popups, the win and the lose screens. The game runs offline on scratch stores under a virtual X server and draws
# with its own renderer, as the window does without a GPU.
#   scripts/tour.sh OUT [BUILD_DIR]
set -euo pipefail
out="${1:?usage: scripts/tour.sh OUT [BUILD_DIR]}"
build="${2:-build}"
tests="$build/tests/zarrow_app_tests"
[ -x "$tests" ] || { echo "no $tests; build the zarrow_app_tests target first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
here="$(cd "$(dirname "$0")/.." && pwd)"
SDL_AUDIODRIVER=dummy ZARROW_TEST_DATA="$here/tests/data" ZARROW_TOUR_OUT="$out" \
  xvfb-run -a "$tests" --gtest_filter='BothWindows/Tour.*'
echo "pictures in $out: $(ls "$out"/*.png | wc -l)"
