#!/usr/bin/env bash
# Builds everything (app, libraries, tests, benchmarks) and runs the whole test suite.
# SCORVANE_BUILD_DIR names the build directory (default: build); SCORVANE_BUILD_JOBS caps the
# parallel build and test jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-debian.sh

build_dir="${SCORVANE_BUILD_DIR:-build}"
jobs="${SCORVANE_BUILD_JOBS:-$(nproc)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
# The Secret Service store's tests need a keyring; the wrapper gives the run a private one (and a
# private runtime directory).
./scripts/with-keyring.sh ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"
