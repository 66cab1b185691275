#!/usr/bin/env bash
# The format check over trees made here (outside a git checkout): a formatted tree passes, and a
# file clang-format would change fails it, named; --fix rewrites it so that the check passes.
set -euo pipefail

repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

make_tree() {
  local tree="$1" body="$2"
  mkdir -p "$tree/scripts" "$tree/src/core"
  cp "$repo/scripts/check-format.sh" "$tree/scripts/"
  cp "$repo/.clang-format" "$tree/"
  printf '%b' "$body" > "$tree/src/core/Sum.cpp"
}

check() {
  set +e
  output=$(bash "$1/scripts/check-format.sh" "${@:2}" "$1" 2>&1)
  status=$?
  set -e
}

make_tree "$work/clean" 'int sum(int a, int b)\n{\n    return a + b;\n}\n'
check "$work/clean"
[ "$status" -eq 0 ] || fail "a formatted tree fails ($status): $output"

make_tree "$work/messy" 'int sum(int a,int b){return a+b;}\n'
check "$work/messy"
[ "$status" -eq 1 ] || fail "an unformatted file passes ($status)"
grep -qxF 'src/core/Sum.cpp' <<< "$output" || fail "the unformatted file is not named: $output"

check "$work/messy" --fix
check "$work/messy"
[ "$status" -eq 0 ] || fail "--fix leaves the file unformatted ($status): $output"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
