#!/usr/bin/env bash
# Prints the slowest translation units of the last build, from the build directory's .ninja_log:
# seconds, object file, and for a unity batch the sources it holds. Times are the wall clock of
# each compilation, so they grow when the machine is busy; compare runs made alike.
#   scripts/slowest-units.sh [count]          the 25 slowest by default
#   scripts/slowest-units.sh --all [count]    every step (links, code generators) as well
# SCORVANE_BUILD_DIR names the build directory (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."

all=0
if [[ ${1:-} == --all ]]; then
  all=1
  shift
fi
count=${1:-25}
if [[ ! $count =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [--all] [count]" >&2
  exit 2
fi
build_dir="${SCORVANE_BUILD_DIR:-build}"
log="$build_dir/.ninja_log"
if [[ ! -f $log ]]; then
  echo "$log not found: build first (cmake --build $build_dir)" >&2
  exit 1
fi

# The log keeps every build's lines; the last line of an output is its latest build. An output
# built by a step with several outputs appears once per output with the same times.
awk -F '\t' -v all="$all" '
  /^#/ { next }
  { start[$4] = $1; end[$4] = $2 }
  END {
    for (out in end) {
      if (!all && out !~ /\.o$/) continue
      key = start[out] " " end[out]
      if (out !~ /\.o$/ && key in seen) continue
      seen[key] = 1
      printf "%d\t%s\n", end[out] - start[out], out
    }
  }' "$log" | sort -rn | head -n "$count" |
while IFS=$'\t' read -r ms out; do
  printf '%7.1f s  %s\n' "$(awk -v ms="$ms" 'BEGIN { print ms / 1000 }')" "$out"
  # A unity batch's object comes from a generated source that includes its members.
  if [[ $out == */Unity/unity_*.o ]]; then
    batch="$build_dir/${out%.o}"
    if [[ -f $batch ]]; then
      sed -n 's|^#include "\(.*\)"$|\1|p' "$batch" | sed "s|^$PWD/||; s|^|             |"
    fi
  fi
done
