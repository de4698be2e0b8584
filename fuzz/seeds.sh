#!/usr/bin/env bash
# Lays out the seed inputs of fuzz targets: for each target, OUT/<target>/ (emptied first) gets the shipped files it
# reads, from the build's content folder CONTENT and the built-in pictures beside it, the level sources, the test
# data of its format, and the hand-written seeds of fuzz/seeds/<target> (formats nothing ships yet). fuzz/run.sh
# starts its fuzzers from them and the fuzz replays of CTest run them.
#
#   fuzz/seeds.sh CONTENT OUT [TARGET...]      (default: every target, named without "fuzz_")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: fuzz/seeds.sh CONTENT OUT [TARGET...]" >&2
  exit 2
fi
content=$1
out=$2
shift 2
if [ ! -f "$content/descriptor.xml" ]; then
  echo "fuzz/seeds.sh: no built content folder at $content" >&2
  exit 1
fi
embedded=$content/../../embedded
if [ $# -eq 0 ]; then
  set -- $(find "$root/fuzz" -maxdepth 1 -name '*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
fi

# The shipped and test files each target reads; a target not listed starts from its hand-written seeds alone.
seeds_for() {
  case "$1" in
    atlas_xml) find "$content" -path '*/atlas/*' -name '*.xml'; find "$root/tests/data" -name '*_atlas.xml' ;;
    bmfont_xml) find "$content" -name '*.fnt' ;;
    emitter_xml) find "$content" -name '*.pex' ;;
    layout_descriptor | object_value) find "$content" "$embedded" -name '*.sym' -o -name '*.swfpck' ;;
    level_file | level_play) find "$content" -name '*.bel' ;;
    level_source) find "$root/content/levels" -name '*.lvl'; find "$root/tests/data/level" -name '*.txt' ;;
    language_file) find "$content" -name '*.lng' ;;
    progress_xml) find "$content" -name 'progress.xml' ;;
    countries_xml) find "$content" "$root/tests/data" -name 'countries.xml' ;;
    achievements_xml) find "$content" -name 'achievements.xml' ;;
    book_xml) find "$content" -name 'book.xml' ;;
    worldmap_entries) find "$content" -name 'Worldmap.sym' ;;
    xml) find "$content" -name '*.xml' -size -64k ;;
  esac
}

for target in "$@"; do
  dir=$out/$target
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$target" = folder_descriptor ]; then
    # The first line is the path the target looks up.
    { echo "Langs/en_US.lng"; cat "$content/descriptor.xml"; } >"$dir/descriptor"
  fi
  i=0
  while read -r file; do
    i=$((i + 1))
    cp "$file" "$dir/$i-$(basename "$file")"
  done < <(seeds_for "$target")
  if [ -d "$root/fuzz/seeds/$target" ]; then cp -r "$root/fuzz/seeds/$target/." "$dir/"; fi
done
