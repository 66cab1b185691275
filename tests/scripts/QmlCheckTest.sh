#!/usr/bin/env bash
# The QML check over trees made here, with CMake stood in for (its lint target passes or fails as a
# case says): a clean tree passes, a lint failure fails it, and a Chinese string literal fails it,
# listed by file and line, while Chinese in comments does not.
set -euo pipefail

repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# The stand-in records its arguments and ends as LINT_STATUS says.
mkdir -p "$work/bin"
cat > "$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "$*" > "$LINT_ARGS"
exit "${LINT_STATUS:-0}"
EOF
chmod +x "$work/bin/cmake"

# A tree: the script, a configured build and one QML file with the given body.
make_tree() {
  local tree="$1" body="$2"
  mkdir -p "$tree/scripts" "$tree/build" "$tree/src/ui/qml"
  cp "$repo/scripts/check-qml.sh" "$tree/scripts/"
  touch "$tree/build/CMakeCache.txt"
  printf 'import QtQuick\n\n%b\n' "$body" > "$tree/src/ui/qml/Page.qml"
}

# Runs the check on a new tree (with the further arguments given); sets `status` and `output`.
run_case() {
  local name="$1" lint_status="$2" body="$3"
  shift 3
  local tree="$work/$name"
  make_tree "$tree" "$body"
  set +e
  output=$(PATH="$work/bin:$PATH" LINT_STATUS="$lint_status" LINT_ARGS="$tree/lint-args" \
    bash "$tree/scripts/check-qml.sh" "$@" 2>&1)
  status=$?
  set -e
  lint_args=$(cat "$tree/lint-args" 2>/dev/null || true)
}

clean='// The page: "关闭" closes it.\n/* 标题 */\nItem {\n    property url site: "https://a.test//x"\n    objectName: "page"\n}'

run_case clean 0 "$clean"
[ "$status" -eq 0 ] || fail "a clean tree fails ($status): $output"
[[ "$lint_args" == "--build build --target all_qmllint -- -k 0" ]] || fail "the lint target is not built: $lint_args"

run_case lint 1 "$clean"
[ "$status" -eq 1 ] || fail "a lint warning passes ($status)"

run_case literal 0 'Item {\n    property url site: "https://a.test"  // 网站\n    property string title: \x27标题\x27\n    property string close: "关闭"\n}'
[ "$status" -eq 1 ] || fail "a Chinese literal passes ($status)"
grep -qxF "src/ui/qml/Page.qml:5: '标题'" <<< "$output" || fail "the single-quoted literal is not listed: $output"
grep -qxF 'src/ui/qml/Page.qml:6: "关闭"' <<< "$output" || fail "the double-quoted literal is not listed: $output"
if grep -q "网站" <<< "$output"; then
  fail "a comment after a URL is listed as a literal: $output"
fi

# --texts looks at the literals alone: no build, no lint.
run_case texts-clean 1 "$clean" --texts
[ "$status" -eq 0 ] || fail "--texts runs the lint or fails a clean tree ($status): $output"
[ -z "$lint_args" ] || fail "--texts builds the lint target: $lint_args"
run_case texts-literal 0 'Item {\n    property string close: "关闭"\n}' --texts
[ "$status" -eq 1 ] || fail "--texts passes a Chinese literal ($status)"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
