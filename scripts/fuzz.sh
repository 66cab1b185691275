#!/usr/bin/env bash
# Builds the libFuzzer targets (CMake preset "fuzz": clang 14 with address and undefined-behaviour
# sanitizers, in build-fuzz/) and runs each for a given time, several at once:
#   ./scripts/fuzz.sh [seconds per target, default 600] [target ...]
# FUZZ_JOBS caps how many run at once (default: the number of cores), and SCORVANE_BUILD_JOBS the
# build jobs (default: FUZZ_JOBS). Only the fuzz targets asked for are built. Targets and their seeds are
# listed in fuzz/targets.list; every run starts from the corpus the last run left in
# build-fuzz/corpus/<target>, the seeds and fuzz/regressions/<target>, with the dictionary
# fuzz/dictionaries/<target>.dict where there is one. A failing input lands in
# build-fuzz/artifacts/<target>/ and the run's log in build-fuzz/logs/<target>.log; the script then
# exits non-zero. Replay one input with build-fuzz/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
jobs=${FUZZ_JOBS:-$(nproc)}
root=$(pwd)
shared=${SCORVANE_SHARED_DATA:-$root/../shared/data}

./scripts/setup-debian.sh
packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo -E"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# name, longest input and seeds of each target asked for (all by default).
declare -A max_len seeds
names=()
while read -r name length _deps seedlist; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  names+=("$name")
  max_len[$name]=$length
  seeds[$name]=$seedlist
done < fuzz/targets.list
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz target named $*" >&2
  exit 2
fi

# Only the fuzzers and what they link: the rest of the tree is not built with this compiler.
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"${SCORVANE_BUILD_JOBS:-$jobs}" --target "${names[@]/#/fuzz_}"

# Copies a target's seeds into one folder of the build tree, so that "folder/*.ext" seeds work and
# the shared data is read where it lies, never kept in the source tree.
gather_seeds() {
  local name=$1 into=$2 seed path pattern
  rm -rf "$into"
  mkdir -p "$into"
  for seed in ${seeds[$name]} "SOURCE/fuzz/regressions/$name"; do
    seed=${seed/#SOURCE\//$root/}
    seed=${seed/#SHARED\//$shared/}
    pattern='*'
    path=$seed
    if [[ "$(basename "$seed")" == \*.* ]]; then
      pattern=$(basename "$seed")
      path=$(dirname "$seed")
    fi
    if [ -d "$path" ]; then
      find "$path" -type f -name "$pattern" -print0
    elif [ -f "$path" ]; then
      printf '%s\0' "$path"
    fi
  done | while IFS= read -r -d '' file; do
    cp "$file" "$into/$(printf '%s' "$file" | sha1sum | cut -c1-16)-$(basename "$file")"
  done
}

run_target() {
  local name=$1 dir=build-fuzz
  mkdir -p "$dir/corpus/$name" "$dir/artifacts/$name" "$dir/logs"
  gather_seeds "$name" "$dir/seeds/$name"
  local dictionary=()
  if [ -f "fuzz/dictionaries/$name.dict" ]; then
    dictionary=(-dict="fuzz/dictionaries/$name.dict")
  fi
  if "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="${max_len[$name]}" -timeout=60 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name/" "${dictionary[@]}" \
    "$dir/corpus/$name" "$dir/seeds/$name" >"$dir/logs/$name.log" 2>&1; then
    echo "fuzz_$name: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz_$name: FAILED, see $dir/logs/$name.log and $dir/artifacts/$name/"
    return 1
  fi
}

# Targets that write scratch files (the PNG region reader's) keep them in memory where they can.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

failed=0
running=0
for name in "${names[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
