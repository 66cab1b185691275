#!/usr/bin/env bash
# Times the app from process start to its first frame and reads its resident memory once it has
# idled for a while. Usage: bench/startup.sh [path/to/scorvane] [runs]
# Runs headless (QT_QPA_PLATFORM=offscreen) unless a platform is set; home folders are throw-away.
set -euo pipefail

app="${1:-build/src/app/scorvane}"
runs="${2:-5}"
idle_seconds="${IDLE_SECONDS:-5}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"

best=""
for run in $(seq 1 "$runs"); do
  fifo="$home/out.$run"
  mkfifo "$fifo"
  start=$(date +%s%N)
  "$app" --report-first-frame >"$fifo" 2>/dev/null &
  pid=$!
  line=""
  read -r -t 10 line <"$fifo" || true
  end=$(date +%s%N)
  if [[ "$line" != "first-frame" ]]; then
    kill "$pid" 2>/dev/null || true
    echo "run $run: no first frame within 10 s" >&2
    exit 1
  fi
  ms=$(((end - start) / 1000000))
  echo "run $run: first frame after ${ms} ms"
  if [[ -z "$best" || "$ms" -lt "$best" ]]; then best=$ms; fi
  if [[ "$run" -eq "$runs" ]]; then
    sleep "$idle_seconds"
    rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    echo "idle resident memory after ${idle_seconds} s: $((rss_kib / 1024)) MiB (${rss_kib} KiB)"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
echo "best first frame: ${best} ms"
