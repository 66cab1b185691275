#!/usr/bin/env bash
# Times the app from process start to its first frame and reads its resident memory once it has
# idled for a while. Usage: bench/startup.sh [path/to/scorvane] [runs]
# With BASELINE_APP set to another build of the app, runs the two in turn (so both see the same
# machine load) and prints how much later the first one's first frame comes.
# Runs headless (QT_QPA_PLATFORM=offscreen) unless a platform is set; home folders are throw-away.
set -euo pipefail

app="${1:-build/src/app/scorvane}"
runs="${2:-5}"
idle_seconds="${IDLE_SECONDS:-5}"
baseline="${BASELINE_APP:-}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"

# Starts $1 and sets `ms` to the time to its first frame and `pid` to the still running process.
first_frame() {
  local fifo="$home/out.$RANDOM.$SECONDS"
  mkfifo "$fifo"
  local start end line=""
  start=$(date +%s%N)
  "$1" --report-first-frame >"$fifo" 2>/dev/null &
  pid=$!
  read -r -t 10 line <"$fifo" || true
  end=$(date +%s%N)
  rm -f "$fifo"
  if [[ "$line" != "first-frame" ]]; then
    kill "$pid" 2>/dev/null || true
    echo "$1: no first frame within 10 s" >&2
    exit 1
  fi
  ms=$(((end - start) / 1000000))
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

best=""
best_baseline=""
for run in $(seq 1 "$runs"); do
  if [[ -n "$baseline" ]]; then
    first_frame "$baseline"
    stop "$pid"
    echo "run $run: baseline first frame after ${ms} ms"
    if [[ -z "$best_baseline" || "$ms" -lt "$best_baseline" ]]; then best_baseline=$ms; fi
  fi
  first_frame "$app"
  echo "run $run: first frame after ${ms} ms"
  if [[ -z "$best" || "$ms" -lt "$best" ]]; then best=$ms; fi
  if [[ "$run" -eq "$runs" ]]; then
    sleep "$idle_seconds"
    rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    echo "idle resident memory after ${idle_seconds} s: $((rss_kib / 1024)) MiB (${rss_kib} KiB)"
  fi
  stop "$pid"
done
echo "best first frame: ${best} ms"
if [[ -n "$baseline" ]]; then
  echo "best baseline first frame: ${best_baseline} ms"
  echo "difference: $((best - best_baseline)) ms"
fi
