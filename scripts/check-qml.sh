#!/usr/bin/env bash
# Checks the QML of src/:
# - qmllint over every QML module of the build (the all_qmllint target: each module with the
#   build's qml/ folder and Qt's as import paths), failing on any warning; infos (an unused import)
#   are printed and pass;
# - no string literal in a QML file holds Chinese text: the texts come from the area's C++ texts.
#   Comments may quote them.
#
# Usage: check-qml.sh [build-dir]   (default: $SCORVANE_BUILD_DIR, else build; configured already)
#        check-qml.sh --texts        the literals only, without a build
# Prints the warnings and each literal as "<file>:<line>: <literal>", and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
if [ "${1:-}" != --texts ]; then
  build_dir="${1:-${SCORVANE_BUILD_DIR:-build}}"
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    echo "no configured build at $build_dir" >&2
    exit 2
  fi
  # Every module is linted even when one fails (ninja's -k 0), so a run lists all the warnings.
  if ! cmake --build "$build_dir" --target all_qmllint -- -k 0; then
    echo "qmllint: warnings above" >&2
    status=1
  fi
fi

# The string literals ("...", '...', `...`) outside comments that hold a CJK ideograph.
literals=$(find src -name '*.qml' -print0 | sort -z | xargs -0 perl -CSD -0777 -ne '
  while (m{ ( "(?:[^"\\\n]|\\.)*" | \x27(?:[^\x27\\\n]|\\.)*\x27 | `(?:[^`\\]|\\.)*` )
          | //[^\n]* | /\*.*?\*/ }gsx) {
    next unless defined $1;
    my ($literal, $at) = ($1, $-[1]);
    next unless $literal =~ /[\x{4e00}-\x{9fff}]/;
    my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
    print "$ARGV:$line: $literal\n";
  }')
if [ -n "$literals" ]; then
  echo "$literals"
  echo "QML files with Chinese literals: $(cut -d: -f1 <<< "$literals" | sort -u | wc -l)" \
    "($(wc -l <<< "$literals") literals); their texts belong in the area's C++ texts" >&2
  status=1
fi
exit $status
