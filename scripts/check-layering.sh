#!/usr/bin/env bash
# Checks that the layers point one way:
# - the libraries: every directory with a CMakeLists is a row of the architecture document's
#   tables, and reaches only directories listed before it;
# - the game-neutral directories: the account's reach neither game's, but for those the document
#   names as built on a game's data;
# - the rooms: a room's screens build on the room's context and the widgets below them, never on
#   another screen; the room knows its screens only through their interface, so neither the room's
#   own code nor what lies below the screens reaches into one.
# Every way one directory can reach another is checked: C++ includes, QML imports, CMake links and
# the DEPENDENCIES of a QML module (scorvane_qml_module, qt_add_qml_module). A directory is its own
# files and those of its folders that are no directory of their own (its qml/, a model built beside
# it).
#
# Usage: check-layering.sh [source-root] [architecture-document]
#   (default: the repository's src, and docs/architecture.md beside it)
# Prints each violation as "<file>: <what> reaches <directory>" (or, for a directory the document
# leaves out, "<its CMakeLists>: the directory is no row of <document>") and exits 1 when there is
# any.
set -euo pipefail

root="${1:-$(dirname "$0")/../src}"
root="$(cd "$root" && pwd)"
document="${2:-$root/../docs/architecture.md}"
if [ ! -f "$document" ]; then
  echo "no architecture document at $document" >&2
  exit 2
fi

# One line per room: its own directories, the directories below its screens, then its screens.
# A new screen is one more name in the last field; a new room one more line.
rooms=(
  "djmax/ui/root djmax/ui/chrome | djmax/ui/context djmax/ui/widgets | djmax/ui/library djmax/ui/scores djmax/ui/steam djmax/ui/b100 djmax/ui/share"
  "osu/ui/root | osu/ui/common osu/ui/presentation osu/ui/presentation/desktop osu/ui/card | osu/ui/online osu/ui/scores osu/ui/search osu/ui/toolbox osu/ui/history osu/ui/preview osu/ui/profilecard osu/ui/mine osu/ui/tools osu/ui/about"
)

# The directories that know no game, and the games' directories. A directory built on a game's data
# is one more name in `game_bound`, with the document saying why.
neutral=(account)
games=(djmax osu)
game_bound=(account/hub account/gamebackup)

violations=0
report() {
  echo "$1: $2 reaches $3"
  violations=$((violations + 1))
}

# The tables' directories from the bottom layer up ("| `src/core/text/` | …").
layers=()
while IFS= read -r dir; do
  layers+=("$dir")
done < <(grep -oE '^\| `src/[A-Za-z0-9_/]+/`' "$document" | sed -E 's/^\| `src\///; s/\/`$//')

# Every directory with a CMakeLists has its row: a directory the tables leave out has no layer.
declare -A listed
for dir in "${layers[@]}"; do
  listed[$dir]=1
done
while IFS= read -r file; do
  dir="${file#"$root"/}"
  dir="${dir%/CMakeLists.txt}"
  if [ "$dir" != CMakeLists.txt ] && [ -z "${listed[$dir]+set}" ]; then
    echo "$file: the directory is no row of $document"
    violations=$((violations + 1))
  fi
done < <(find "$root" -mindepth 2 -name CMakeLists.txt)

# What may not be reached: "from|to" for each pair, and the directories that something may not be
# reached from.
declare -A forbidden checked known
forbid() {
  forbidden["$1|$2"]=1
  checked[$1]=1
  known[$1]=1
  known[$2]=1
}

for ((i = 0; i < ${#layers[@]}; i++)); do
  known[${layers[i]}]=1
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    [ "${layers[j]}" = "${layers[i]}" ] || forbid "${layers[i]}" "${layers[j]}"
  done
done

under() {
  [ "$1" = "$2" ] || [[ "$1" == "$2"/* ]]
}
for from in "${layers[@]}"; do
  for area in "${neutral[@]}"; do
    under "$from" "$area" || continue
    for bound in "${game_bound[@]}"; do
      under "$from" "$bound" && continue 2
    done
    for to in "${layers[@]}"; do
      for game in "${games[@]}"; do
        under "$to" "$game" && forbid "$from" "$to"
      done
    done
  done
done

for line in "${rooms[@]}"; do
  IFS='|' read -r own below screens <<< "$line"
  read -r -a own <<< "$own"
  read -r -a below <<< "$below"
  read -r -a screens <<< "$screens"
  for screen in "${screens[@]}"; do
    # A screen reaches neither another screen nor the room.
    for other in "${screens[@]}" "${own[@]}"; do
      [ "$other" = "$screen" ] || forbid "$screen" "$other"
    done
    # The room and what lies below the screens know no screen.
    for from in "${own[@]}" "${below[@]}"; do
      forbid "$from" "$screen"
    done
  done
  # What lies below the screens knows nothing of the room either.
  for from in "${below[@]}"; do
    for to in "${own[@]}"; do
      forbid "$from" "$to"
    done
  done
done

# The directory each file belongs to: the nearest known one above it.
declare -A owner
cmake_files=()
while IFS= read -r file; do
  dir="${file#"$root"/}"
  dir="${dir%/*}"
  while [ -n "$dir" ] && [ -z "${known[$dir]+set}" ]; do
    if [[ "$dir" == */* ]]; then dir="${dir%/*}"; else dir=""; fi
  done
  [ -n "$dir" ] || continue
  owner[$file]="$dir"
  [[ "$file" == */CMakeLists.txt ]] && cmake_files+=("$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name '*.qml' -o -name CMakeLists.txt \))

# Each directory's QML module (the URI of its scorvane_qml_module or qt_add_qml_module) and CMake
# targets: those its CMakeLists define, and those named after it ("djmax/ui/library" makes
# djmax_ui_library and the targets named after it: djmax_ui_library_model, djmax_ui_libraryplugin).
# A CMakeLists is read as one line, as commands span lines.
declare -A module_dir target_dir flat
for dir in "${!known[@]}"; do
  target_dir[${dir//\//_}]="$dir"
done
# The arguments of each call of the commands named by the pattern $2 in the text $1, one call a line.
calls() {
  local text="$1" pattern="($2)\\(([^)]*)\\)"
  while [[ "$text" =~ $pattern ]]; do
    echo "${BASH_REMATCH[2]}"
    text="${text#*"${BASH_REMATCH[0]}"}"
  done
}
while IFS=$'\t' read -r file text; do
  flat[$file]="$text"
  dir="${owner[$file]}"
  while IFS= read -r args; do
    uri_pattern='(^|[[:space:]])URI[[:space:]]+([A-Za-z0-9_.]+)'
    [[ "$args" =~ $uri_pattern ]] && module_dir[${BASH_REMATCH[2]}]="$dir"
  done < <(calls "$text" 'scorvane_qml_module|qt_add_qml_module')
  while read -r name _; do
    [ -n "$name" ] && target_dir[$name]="$dir"
  done < <(calls "$text" 'qt_add_library|add_library|scorvane_library|scorvane_qml_module')
done < <(awk 'FNR == 1 { if (NR > 1) print ""; printf "%s\t", FILENAME } { sub(/#.*$/, ""); printf "%s ", $0 }
  END { if (NR > 0) print "" }' "${cmake_files[@]}")

reaches() {
  [ -n "${forbidden["$1|$2"]+set}" ]
}

# The headers every directory may include whatever its layer: the failure types, header-only, that
# the core libraries below src/core throw too.
shared_headers=(core/Failure.h)

# C++: an include of a header of another directory, once per file and directory it reaches.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([A-Za-z0-9_/]+)/[^/"<>]+[">]'
while IFS=: read -r file target; do
  from="${owner[$file]:-}"
  [ -n "$from" ] && [ -n "${checked[$from]+set}" ] || continue
  if reaches "$from" "$target"; then
    report "$file" "#include" "$target"
  fi
done < <(grep -rHE --include='*.h' --include='*.cpp' --include='*.h.in' "$include" "$root" \
  | grep -vE "[\"<]($(IFS='|'; echo "${shared_headers[*]//./\\.}"))[\">]" \
  | sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([A-Za-z0-9_/]+)\/[^/"<>]+[">].*$/\1:\2/' \
  | sort -u || true)

# QML: an import of another directory's module (a module whose name only starts so is another).
import='^[[:space:]]*import[[:space:]]+([A-Za-z0-9_.]+)'
while IFS=: read -r file text; do
  from="${owner[$file]:-}"
  [ -n "$from" ] && [ -n "${checked[$from]+set}" ] || continue
  [[ "$text" =~ $import ]] || continue
  uri="${BASH_REMATCH[1]}"
  target="${module_dir[$uri]:-}"
  if [ -n "$target" ] && reaches "$from" "$target"; then
    report "$file" "import $uri" "$target"
  fi
done < <(grep -rHE --include='*.qml' "$import" "$root" || true)

# CMake: another directory's targets among the links, its module among a module's dependencies.
for file in "${cmake_files[@]}"; do
  from="${owner[$file]}"
  [ -n "${checked[$from]+set}" ] || continue
  text="${flat[$file]}"
  for token in $(calls "$text" 'target_link_libraries|scorvane_library|scorvane_qml_module'); do
    base="$token"
    base="${base%plugin}"
    while [ -n "$base" ] && [ -z "${target_dir[$base]:-}" ] && [[ "$base" == *_* ]]; do
      base="${base%_*}"
    done
    target="${target_dir[$base]:-}"
    if [ -n "$target" ] && reaches "$from" "$target"; then
      report "$file" "links $token" "$target"
    fi
  done
  while IFS= read -r args; do
    deps_pattern='(^|[[:space:]])DEPENDENCIES[[:space:]]+(.*)$'
    [[ "$args" =~ $deps_pattern ]] || continue
    deps=" ${BASH_REMATCH[2]} "
    deps="${deps%% VERSION *}"
    for keyword in RESOURCE_PREFIX OUTPUT_DIRECTORY SOURCES QML_FILES RESOURCES IMPORTS URI DEPS; do
      deps="${deps%% "$keyword" *}"
    done
    for uri in $deps; do
      target="${module_dir[$uri]:-}"
      if [ -n "$target" ] && reaches "$from" "$target"; then
        report "$file" "module DEPENDENCIES $uri" "$target"
      fi
    done
  done < <(calls "$text" 'scorvane_qml_module|qt_add_qml_module')
done

if [ "$violations" -gt 0 ]; then
  echo "$violations layering violation(s)" >&2
  exit 1
fi
