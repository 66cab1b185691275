#!/usr/bin/env bash
# Installs what the build needs, builds the app and starts it. Arguments go to the app
# (for example --self-test). Without a display it runs headless: QT_QPA_PLATFORM=offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-debian.sh

build_dir="${SCORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target scorvane -j"$(nproc)"

if [[ -z "${QT_QPA_PLATFORM:-}" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found; running headless (QT_QPA_PLATFORM=offscreen)." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build_dir/src/app/scorvane" "$@"
