#!/usr/bin/env bash
# Builds everything (app, libraries, tests, benchmarks) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-debian.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
# The Secret Service store's tests need a keyring; the wrapper gives the run a private one.
./scripts/with-keyring.sh ctest --test-dir build --output-on-failure -j"$jobs"
