#!/usr/bin/env bash
# What a user waits for at start, beside a minimal Qt Quick window built with the app
# (bench/startup_window.cpp), in one run under Xvfb with a private D-Bus session and keyring:
#  - the first frame of each, started in turn RUNS times, and the ratio of their medians;
#  - the sign-in screen ready for input; after a click on "暂不登录", the first-run guide that a
#    new data space shows in the room's place; and the guest's DJMAX room after the guide's last
#    step (each step is taken by its button, scrolled to where the step is long, the connection's
#    by "暂时先看看"; the room's offer of pass reminders that follows is declined);
#  - resident memory at idle on the sign-in screen and in the room, and the minimal window's;
#  - resident memory after visiting every tab, and its growth over ROUND_TRIPS trips through the
#    five tabs (Ctrl+1 … Ctrl+5).
# Every start gets throw-away home folders. Where the build has the demo services, the app reads
# the record archive and the Steam services from them (the guest's room shows the demo's jackets);
# the account service stays unset and the update check finds no release, so no notice or update
# prompt covers the window. With BASELINE_APP naming another build of the app, its first frame,
# its sign-in screen and its idle memory there are measured in the same turns.
# Usage: bench/startup.sh [build-dir]   (RUNS=5 IDLE_SECONDS=5 ROUND_TRIPS=50)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
if [[ -z "${SCORVANE_STARTUP_SESSION:-}" ]]; then
  export SCORVANE_STARTUP_SESSION=1
  exec "$here/../scripts/with-keyring.sh" "$0" "$build"
fi

app="$build/src/app/scorvane"
minimal="$build/bench/startup_minimal_window"
demo="$build/tools/demo-services/demo-services"
runs="${RUNS:-5}"
idle="${IDLE_SECONDS:-5}"
trips="${ROUND_TRIPS:-50}"
baseline="${BASELINE_APP:-}"
export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND QSG_RHI_BACKEND

work=$(mktemp -d)
demo_pid=""
xvfb_pid=""
cleanup() {
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null || true
  [[ -n "$demo_pid" ]] && kill "$demo_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself, so runs side by side never race for one.
exec 4>"$work/display"
Xvfb -displayfd 4 -screen 0 1280x900x24 -nolisten tcp 2>"$work/xvfb.log" &
xvfb_pid=$!
exec 4>&-
for _ in $(seq 1 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY

if [[ -x "$demo" ]]; then
  "$demo" >"$work/demo.env" 2>/dev/null &
  demo_pid=$!
  for _ in $(seq 1 100); do
    grep -q '^export SCORVANE_ARCHIVE_ORIGIN=' "$work/demo.env" 2>/dev/null && break
    sleep 0.1
  done
  set -a
  # shellcheck disable=SC1091
  . <(grep '^export ' "$work/demo.env")
  set +a
  unset SCORVANE_ACCOUNT_ORIGIN
  # The update check asks a demo host that has no release, so no update prompt covers the room.
  export SCORVANE_RELEASE_ZOZ_ORIGIN="$SCORVANE_ARCHIVE_ORIGIN" SCORVANE_RELEASE_GITHUB_ORIGIN="$SCORVANE_ARCHIVE_ORIGIN"
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts a program with fresh home folders; its stdout is read through fd 3. Sets pid and t0.
launch() {
  local home="$work/home.$RANDOM$RANDOM"
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  local fifo="$work/out.$RANDOM$RANDOM"
  mkfifo "$fifo"
  t0=$(now_ms)
  XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/runtime" "$@" >"$fifo" 2>>"$work/stderr.log" &
  pid=$!
  exec 3<"$fifo"
  rm -f "$fifo"
}

# Waits up to $1 seconds for a line starting with one of the other arguments; sets line and at
# (ms since the start).
await() {
  local deadline=$(($(date +%s) + $1))
  shift
  while true; do
    local left=$((deadline - $(date +%s)))
    ((left > 0)) || return 1
    if ! read -r -t "$left" line <&3; then
      return 1
    fi
    local prefix
    for prefix in "$@"; do
      if [[ "$line" == "$prefix"* ]]; then
        at=$(($(now_ms) - t0))
        return 0
      fi
    done
  done
}

finish() {
  exec 3<&-
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

rss_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }

# Where the resident memory is, from the process's mappings: anonymous memory (the heap, thread
# stacks and the GL driver's buffers), fonts, the software GL driver, the executable, Qt's
# libraries and every other library.
breakdown() {
  awk -v exe="$(readlink "/proc/$pid/exe")" '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : ""; next }
    /^Rss:/ {
      kind = "other libraries"
      if (name == "" || name ~ /^\[/ || name ~ /^(\/SYSV|\/memfd:|\/dev\/)/) kind = "anonymous"
      else if (name ~ /\.(ttc|ttf|otf)$/) kind = "fonts"
      else if (name ~ /(libLLVM|_dri\.so|libGLX_mesa|libglapi|libgallium)/) kind = "GL driver"
      else if (name == exe) kind = "executable"
      else if (name ~ /\/libQt6|\/qt6\//) kind = "Qt"
      sum[kind] += $2
    }
    END {
      n = split("anonymous,fonts,GL driver,executable,Qt,other libraries", order, ",")
      line = ""
      for (i = 1; i <= n; i++) line = line sprintf("%s%s %.1f", (i > 1 ? ", " : ""), order[i], sum[order[i]] / 1024)
      print line " MiB"
    }' "/proc/$pid/smaps"
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

fail() {
  echo "$1" >&2
  tail -20 "$work/stderr.log" >&2 || true
  exit 1
}

# Presses key $1 once the lines printed so far are read: a tab shown late is not taken for the
# next key's.
press() {
  while read -r -t 0.2 line <&3; do :; done
  xdotool key --clearmodifiers "$1"
}

# Clicks window pixel ($1, $2).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

minimal_frames=()
shared_frames=()
app_frames=()
baseline_frames=()
baseline_signins=()
signin_times=()
guide_times=()
room_times=()
run_ratios=()
for run in $(seq 1 "$runs"); do
  last=$([[ "$run" -eq "$runs" ]] && echo 1 || echo 0)

  launch "$minimal"
  await 20 first-frame || fail "the minimal window drew no frame"
  minimal_frames+=("$at")
  if ((last)); then
    sleep "$idle"
    minimal_rss=$(rss_mib)
    minimal_parts=$(breakdown)
  fi
  finish

  launch "$minimal" --shared-gl
  await 20 first-frame || fail "the minimal window with shared contexts drew no frame"
  shared_frames+=("$at")
  finish

  if [[ -n "$baseline" ]]; then
    launch "$baseline" --report-first-frame
    await 20 first-frame || fail "the baseline app drew no frame"
    baseline_frames+=("$at")
    await 30 sign-in || fail "the baseline app's sign-in screen did not show"
    baseline_signins+=("$at")
    if ((last)); then
      sleep "$idle"
      baseline_rss=$(rss_mib)
      baseline_parts=$(breakdown)
    fi
    finish
  fi

  launch "$app" --report-first-frame
  await 20 first-frame || fail "the app drew no frame"
  app_frames+=("$at")
  run_ratios+=("$(ratio "$at" "${minimal_frames[-1]}")")
  await 30 sign-in || fail "the sign-in screen did not show"
  signin_times+=("$at")
  read -r _ guest_x guest_y <<<"$line"
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | tail -1) ||
    fail "the app's window was not found"
  if ((last)); then
    sleep "$idle"
    signin_rss=$(rss_mib)
    signin_parts=$(breakdown)
  fi
  clicked=$(now_ms)
  click "$guest_x" "$guest_y"
  # A new data space shows the first-run guide in the room's place; each of its steps is taken
  # by its button as it comes to rest, until the room takes the guide's place.
  await 30 guide || fail "the first-run guide did not show"
  guide_times+=("$(($(now_ms) - clicked))")
  await 30 "step " step-below || fail "the first-run guide's first step did not come to rest"
  steps=0
  scrolls=0
  while [[ "$line" == step* ]]; do
    if [[ "$line" == step-below ]]; then
      ((++scrolls <= 20)) || fail "the guide's step $((steps + 1)) has no button in reach"
      xdotool mousemove --window "$window" 550 380 click --repeat 5 5
    else
      ((++steps <= 8)) || fail "the first-run guide did not end after $((steps - 1)) steps"
      read -r _ step_x step_y <<<"$line"
      clicked=$(now_ms)
      click "$step_x" "$step_y"
    fi
    await 30 "step " step-below room || fail "the guide's step $steps led nowhere"
  done
  room_times+=("$(($(now_ms) - clicked))")
  # A new data space shows the running version's release notes once, then the room asks once
  # whether to remind of the pass's end: not now.
  await 30 "notes " || fail "the release notes did not show"
  read -r _ close_x close_y <<<"$line"
  click "$close_x" "$close_y"
  # The offer may come to rest while the notes still fade out.
  await 30 notes-closed "prompt " || fail "the release notes did not close"
  if [[ "$line" == notes-closed ]]; then
    await 30 "prompt " || fail "the room's offer of pass reminders did not show"
  fi
  read -r _ decline_x decline_y <<<"$line"
  click "$decline_x" "$decline_y"
  await 30 prompt-closed || fail "the room's offer of pass reminders did not close"
  if ((last)); then
    sleep "$idle"
    room_rss=$(rss_mib)
    room_parts=$(breakdown)
    # Qt takes the keyboard with a click where the window has no window manager to give it: the
    # empty top of the second pane, which answers nothing.
    click 770 120
    # Every tab once: the room opens on the first one; a key that chooses the tab on screen shows
    # nothing new.
    for key in 2 3 4 5; do
      press "ctrl+$key"
      await 10 tab || true
    done
    sleep "$idle"
    tabs_rss=$(rss_mib)
    tabs_parts=$(breakdown)
    declare -A trip_rss=()
    # Memory is read after trips 1, 10, 25 and the last, each once, as far as the trips go.
    checkpoints=$(printf '%s\n' 1 10 25 "$trips" | awk -v n="$trips" '$1 <= n' | sort -nu | tr '\n' ' ')
    for trip in $(seq 1 "$trips"); do
      for key in 1 2 3 4 5; do
        press "ctrl+$key"
        await 10 tab || fail "tab $key did not show on trip $trip"
      done
      if [[ " $checkpoints" == *" $trip "* ]]; then
        trip_rss[$trip]=$(rss_mib)
      fi
    done
    sleep "$idle"
    trips_rss=$(rss_mib)
    trips_parts=$(breakdown)
  fi
  finish
  echo "run $run: first frame ${app_frames[-1]} ms (minimal ${minimal_frames[-1]} ms, shared contexts ${shared_frames[-1]} ms)," \
    "sign-in ${signin_times[-1]} ms, guide ${guide_times[-1]} ms after the click, room ${room_times[-1]} ms" \
    "after the guide's last step ($steps steps)"
done

app_median=$(median "${app_frames[@]}")
minimal_median=$(median "${minimal_frames[@]}")
shared_median=$(median "${shared_frames[@]}")
echo
echo "first frame, median of $runs: app ${app_median} ms, minimal window ${minimal_median} ms," \
  "ratio $(ratio "$app_median" "$minimal_median") (median of the runs' ratios $(median "${run_ratios[@]}"));" \
  "minimal window with shared contexts ${shared_median} ms, ratio $(ratio "$app_median" "$shared_median")"
if [[ -n "$baseline" ]]; then
  baseline_median=$(median "${baseline_frames[@]}")
  echo "baseline app: first frame ${baseline_median} ms, ratio $(ratio "$baseline_median" "$minimal_median");" \
    "sign-in ready $(median "${baseline_signins[@]}") ms; idle on the sign-in screen ${baseline_rss} MiB"
fi
echo "sign-in screen ready: median $(median "${signin_times[@]}") ms from the start"
echo "first-run guide in the room's place: median $(median "${guide_times[@]}") ms after the click on 暂不登录"
echo "guest's room: median $(median "${room_times[@]}") ms after the click on the guide's last step"
echo "idle resident memory after ${idle} s: minimal window ${minimal_rss} MiB, sign-in ${signin_rss} MiB," \
  "guest's room ${room_rss} MiB, after every tab ${tabs_rss} MiB"
growth() { awk -v a="${trip_rss[$1]:-}" -v b="$trips_rss" 'BEGIN {if (a == "") print "n/a"; else printf "%+.1f MiB", b - a}'; }
echo "over ${trips} tab round trips: $(for t in $checkpoints; do printf 'after %s %s MiB, ' "$t" "${trip_rss[$t]:-n/a}"; done)" \
  "idle after ${trips_rss} MiB; growth from trip 1 $(growth 1), from trip 10 $(growth 10)"
echo "where it is: minimal window: ${minimal_parts}"
echo "  sign-in: ${signin_parts}"
if [[ -n "$baseline" ]]; then
  echo "  baseline app's sign-in: ${baseline_parts}"
fi
echo "  guest's room: ${room_parts}"
echo "  after every tab: ${tabs_parts}"
echo "  after the round trips: ${trips_parts}"
