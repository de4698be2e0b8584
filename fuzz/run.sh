#!/usr/bin/env bash
# Builds the fuzz preset and runs its libFuzzer targets for a while each, several at a time.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      (default: 180 seconds, every target; a target is named without "fuzz_")
#
# Each target starts from its seeds (fuzz/seeds.sh: the shipped files of its format from the default build's content
# folder, ZARROW_CONTENT, default build/contentAndroid/v1.65, built first when missing; test data; fuzz/seeds/) and
# from its saved findings (fuzz/findings/<target>/). What a target learns stays in build-fuzz/corpus/<target> for
# the next run; inputs that fail land in build-fuzz/findings/: once mended, such an input moves to
# fuzz/findings/<target>/, where the default build's fuzz replay (CTest) runs it for good. Prints each target's
# runs and covered edges; exits non-zero when anything was found.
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

run() {
  local target=$1 log=$out/fuzz-logs/$1.log
  mkdir -p "$out/corpus/$target" "$out/findings"
  bash "$root/fuzz/seeds.sh" "$content" "$out/seeds" "$target"
  set +e
  "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$out/findings/$target-" "$out/corpus/$target" "$out/seeds/$target" \
    "$root/fuzz/findings/$target" >"$log" 2>&1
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
export -f run
export out content root seconds
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {}
