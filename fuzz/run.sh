#!/usr/bin/env bash
# Builds the fuzz preset and runs its libFuzzer targets for a while each, several at a time.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      (default: 180 seconds, every target; a target is named without "fuzz_")
#
# Targets that read a shipped format start from the shipped files: the default build's content folder
# (ZARROW_CONTENT, default build/contentAndroid/v1.65; built first when missing), the embedded layouts beside it
# and the level sources; fuzz/seeds/<target> holds hand-written seeds of formats nothing ships yet. What a
# target learns stays in build-fuzz/corpus/<target> for the next run; inputs that fail land in
# build-fuzz/findings/. Prints each target's runs and covered edges; exits non-zero when anything was found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-180}
shift || true
jobs=${ZARROW_FUZZ_JOBS:-4}
content=${ZARROW_CONTENT:-$root/build/contentAndroid/v1.65}
out=$root/build-fuzz

cmake --preset fuzz >/dev/null
if [ $# -eq 0 ]; then
  cmake --build --preset fuzz -j"$jobs"
else
  # Only the targets asked for: the fuzz build is large.
  cmake --build build-fuzz -j"$jobs" --target $(printf 'fuzz_%s ' "$@")
fi
if [ ! -d "$content" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$jobs" --target zarrow_content zarrow_embedded
fi

# The shipped files each target reads; a target not listed starts from nothing.
seeds_for() {
  case "$1" in
    atlas_xml) find "$content" -path '*/atlas/*' -name '*.xml' ;;
    bmfont_xml) find "$content" -name '*.fnt' ;;
    emitter_xml) find "$content" -name '*.pex' ;;
    layout_descriptor | object_value) find "$content" "$content/../../embedded" -name '*.sym' -o -name '*.swfpck' ;;
    level_file | level_play) find "$content" -name '*.bel' ;;
    level_source) find "$root/content/levels" -name '*.lvl' ;;
    language_file) find "$content" -name '*.lng' ;;
    progress_xml) find "$content" -name 'progress.xml' ;;
    countries_xml) find "$content" -name 'countries.xml' ;;
    achievements_xml) find "$content" -name 'achievements.xml' ;;
    book_xml) find "$content" -name 'book.xml' ;;
    worldmap_entries) find "$content" -name 'Worldmap.sym' ;;
    xml) find "$content" -name '*.xml' -size -64k ;;
  esac
}

seed() {
  local target=$1 dir=$out/seeds/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$target" = folder_descriptor ]; then
    # The first line is the path the target looks up.
    { echo "Langs/en_US.lng"; cat "$content/descriptor.xml"; } >"$dir/descriptor"
    return
  fi
  local i=0
  seeds_for "$target" | while read -r file; do
    i=$((i + 1))
    cp "$file" "$dir/$i-$(basename "$file")"
  done
}

run() {
  local target=$1 log=$out/fuzz-logs/$1.log
  mkdir -p "$out/corpus/$target" "$out/findings"
  seed "$target"
  set +e
  "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$out/findings/$target-" "$out/corpus/$target" "$out/seeds/$target" \
    $([ -d "$root/fuzz/seeds/$target" ] && echo "$root/fuzz/seeds/$target") >"$log" 2>&1
  local status=$?
  set -e
  local runs edges
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  printf '%-20s runs %-10s edges %-6s %s\n' "$target" "${runs:-?}" "${edges:-?}" \
    "$([ $status -eq 0 ] && echo ok || echo "FINDING (exit $status, see $log)")"
  return $status
}

if [ $# -eq 0 ]; then
  set -- $(find "$out/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -executable -printf '%f\n' | sed 's/^fuzz_//' | sort)
fi
mkdir -p "$out/fuzz-logs"
export -f run seed seeds_for
export out content root seconds
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {}
