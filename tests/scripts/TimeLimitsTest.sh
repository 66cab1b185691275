#!/usr/bin/env bash
# Every test of a build has a time limit (the TIMEOUT property), so that a test that hangs fails and
# the run ends:
#   TimeLimitsTest.sh <build directory>
set -euo pipefail

shown=$(ctest --test-dir "$1" --show-only=json-v1)
python3 -c '
import json, sys
unlimited = [test["name"] for test in json.loads(sys.stdin.read())["tests"]
             if not any(p["name"] == "TIMEOUT" and p["value"] > 0 for p in test.get("properties", []))]
for name in unlimited:
    print("no time limit:", name, file=sys.stderr)
sys.exit(1 if unlimited else 0)
' <<<"$shown"
