#!/usr/bin/env bash
# Runs cmake/ScorvaneTestSuites.cmake over a stand-in test executable whose listing holds plain,
# parameterised, typed and disabled suites, and checks the ctest tests it registers (names,
# filters, properties), and that a listing that fails stops ctest:
#   TestSuitesTest.sh <source tree>
set -euo pipefail

source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/fake_test" <<'LISTING'
#!/usr/bin/env bash
[[ $1 == --gtest_list_tests ]] || exit 3
cat <<'END'
Running main() from ./googletest/src/gtest_main.cc
JsonReaderTest.
  ReadsNumbers
  ReadsStrings
Cases/SpringSettling.
  StaysWithin/0  # GetParam() = (1, 400)
  StaysWithin/1  # GetParam() = (2, 400)
Typed/0.  # TypeParam = int
  Works
DISABLED_Old.
  Never
END
LISTING
chmod +x "$work/fake_test"
printf '#!/usr/bin/env bash\necho "cannot start" >&2\nexit 1\n' >"$work/broken_test"
chmod +x "$work/broken_test"

list_suites() {
  cmake -DTEST_EXECUTABLE="$1" -DTEST_WORKING_DIR="$work" -DTEST_SUFFIX="$2" \
    -DTEST_PROPERTIES="LABELS;fake_test;ENVIRONMENT;TZ=Asia/Shanghai;ENVIRONMENT_MODIFICATION;ASAN_OPTIONS=string_append::a=1:b=2" \
    -DTEST_TIMEOUT=10 -DSUITES_FILE="$work/suites.cmake" -P "$source_tree/cmake/ScorvaneTestSuites.cmake"
}

failed=0
expect() {
  local name=$1 expected=$2 actual=$3
  if [[ $actual != "$expected" ]]; then
    printf '%s: expected\n%s\nbut got\n%s\n' "$name" "$expected" "$actual" >&2
    failed=1
  fi
}

list_suites "$work/fake_test" "@Asia_Shanghai"
mkdir -p "$work/run"
printf 'include("%s")\n' "$work/suites.cmake" >"$work/run/CTestTestfile.cmake"
shown=$(cd "$work/run" && ctest --show-only=json-v1)
summary=$(python3 -c '
import json, sys
for test in json.loads(sys.stdin.read())["tests"]:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    print(test["name"], " ".join(test["command"][1:]), props["LABELS"], props["ENVIRONMENT"],
          props["ENVIRONMENT_MODIFICATION"], props["WORKING_DIRECTORY"] == sys.argv[1])
' "$work" <<<"$shown")
expect "one test per suite, disabled ones left out" \
"JsonReaderTest@Asia_Shanghai --gtest_filter=JsonReaderTest.* ['fake_test'] ['TZ=Asia/Shanghai'] ['ASAN_OPTIONS=string_append::a=1:b=2'] True
Cases/SpringSettling@Asia_Shanghai --gtest_filter=Cases/SpringSettling.* ['fake_test'] ['TZ=Asia/Shanghai'] ['ASAN_OPTIONS=string_append::a=1:b=2'] True
Typed/0@Asia_Shanghai --gtest_filter=Typed/0.* ['fake_test'] ['TZ=Asia/Shanghai'] ['ASAN_OPTIONS=string_append::a=1:b=2'] True" \
  "$summary"

if output=$(list_suites "$work/broken_test" "" 2>&1); then
  echo "a listing that fails was taken" >&2
  failed=1
elif [[ $output != *"cannot start"* ]]; then
  printf 'the failed listing does not show its output:\n%s\n' "$output" >&2
  failed=1
fi

exit $failed
