#!/usr/bin/env bash
# Builds the tree with sanitizers and runs tests under them, each build in a directory of its own:
#   asan  the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   tsan  the async, HTTP, store and repository tests under ThreadSanitizer (build-tsan/)
# Qt and the other system libraries are not instrumented. Any report fails the test that made it.
# SCORVANE_BUILD_JOBS caps the parallel build and test jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 1 || ( "$1" != asan && "$1" != tsan ) ]]; then
  echo "usage: $0 asan|tsan" >&2
  exit 2
fi
preset=$1

./scripts/setup-debian.sh

jobs=${SCORVANE_BUILD_JOBS:-$(nproc)}
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$jobs"
./scripts/with-keyring.sh ctest --preset "$preset" -j"$jobs"
