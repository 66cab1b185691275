#!/usr/bin/env bash
# The layering check over trees made here, each a source root with its architecture document beside
# it: a clean tree passes, and every kind of reach it guards against fails it, naming the file that
# reaches.
set -euo pipefail

repo="$1"
check="$repo/scripts/check-layering.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A room in the shape of the DJMAX room and two screens of the osu! room over a few libraries: each
# directory a library and a QML module that links, includes and imports only what it may.
make_tree() {
  local tree="$1"
  local dir
  mkdir -p "$tree/../docs"
  {
    echo "| directory | what it does |"
    echo "|---|---|"
    for dir in core/text core djmax/data account account/hub account/ui/personal djmax/ui/widgets \
      djmax/ui/context djmax/ui/chrome djmax/ui/library djmax/ui/scores djmax/ui/steam djmax/ui/b100 \
      djmax/ui/share djmax/ui/root osu/ui/common osu/ui/scores osu/ui/about osu/ui/root app; do
      echo "| \`src/$dir/\` | a layer |"
    done
  } > "$tree/../docs/architecture.md"
  library() {
    mkdir -p "$tree/$1"
    printf 'scorvane_library(%s DEPS %s)\n' "$2" "$3" > "$tree/$1/CMakeLists.txt"
  }
  library core/text core_text ""
  library core core "core_text"
  library djmax/data djmax_data "core"
  library account account "core"
  library account/hub account_hub "account djmax_data"
  printf '#include "core/Failure.h"\n' > "$tree/core/text/Zone.cpp"
  printf '#include "djmax/data/Repository.h"\n#include "account/Session.h"\n' > "$tree/account/hub/Hub.cpp"
  # A module is declared by the project's helper, or with "qt" as $6 by Qt's own commands.
  module() {
    local path="$1" uri="$2" target="$3" deps="$4" links="$5" form="${6:-}"
    mkdir -p "$tree/$path/qml"
    if [ "$form" = qt ]; then
      cat > "$tree/$path/CMakeLists.txt" <<EOF
qt_add_library($target STATIC)
qt_add_qml_module($target
  URI $uri
  VERSION 1.0
  DEPENDENCIES QtQuick $deps
  RESOURCE_PREFIX /qt/qml
)
# A comment naming djmax_ui_library is no link.
target_link_libraries($target PUBLIC
  $links Qt6::Core)
EOF
    else
      cat > "$tree/$path/CMakeLists.txt" <<EOF
scorvane_qml_module($target URI $uri
  DEPENDENCIES $deps
  # A comment naming djmax_ui_library is no link.
  DEPS
  $links Qt6::Core)
EOF
    fi
  }
  module djmax/ui/widgets Scorvane.Djmax.Widgets djmax_ui_widgets "Scorvane.Design" "ui_design"
  module djmax/ui/context Scorvane.Djmax.Context djmax_ui_context "Scorvane.Room" "ui_room"
  module djmax/ui/chrome Scorvane.Djmax.Chrome djmax_ui_chrome "Scorvane.Design" "ui_design"
  module djmax/ui/root Scorvane.Djmax.Room djmax_ui_root "Scorvane.Djmax.Chrome Scorvane.Djmax.Context" \
    "djmax_ui_chrome djmax_ui_context djmax_ui_contextplugin djmax_ui_widgets"
  module djmax/ui/library Scorvane.Library djmax_ui_library "Scorvane.Djmax.Widgets Scorvane.Djmax.Context" \
    "djmax_ui_library_model djmax_ui_context djmax_ui_widgets djmax_ui_widgetsplugin"
  module djmax/ui/scores Scorvane.Scores djmax_ui_scores "Scorvane.Djmax.Widgets Scorvane.Djmax.Context" \
    "djmax_ui_context djmax_ui_widgets"
  module djmax/ui/steam Scorvane.Steam djmax_ui_steam "Scorvane.Design Scorvane.Djmax.Context" "djmax_ui_context" qt
  module djmax/ui/b100 Scorvane.B100 djmax_ui_b100 "Scorvane.Djmax.Widgets Scorvane.Djmax.Context" \
    "djmax_ui_context djmax_ui_widgets"
  module djmax/ui/share Scorvane.Share djmax_ui_share "Scorvane.Djmax.Widgets Scorvane.Djmax.Context" \
    "djmax_ui_context djmax_ui_widgets"
  module account/ui/personal Scorvane.Account.Personal account_ui_personal "Scorvane.Design" "account core"
  module osu/ui/common Scorvane.Osu.Common osu_ui_common "Scorvane.Design" "core"
  module osu/ui/scores Scorvane.Osu.Scores osu_ui_scores "Scorvane.Osu.Common" "osu_ui_common"
  module osu/ui/about Scorvane.Osu.About osu_ui_about "Scorvane.Osu.Common Scorvane.Account.Personal" \
    "osu_ui_common account_ui_personal"
  module osu/ui/root Scorvane.Osu.Room osu_ui_root "Scorvane.Osu.Common" "osu_ui_common"
  printf '#include "account/ui/personal/PersonalBackend.h"\n' > "$tree/account/ui/personal/PersonalScreen.cpp"
  for dir in scores about; do
    printf '#include "osu/ui/common/OsuRoomContext.h"\n#include "osu/ui/%s/Own.h"\n' "$dir" > "$tree/osu/ui/$dir/Screen.cpp"
  done
  printf '#include "account/ui/personal/PersonalRoomScreen.h"\n' >> "$tree/osu/ui/about/Screen.cpp"
  printf '#include "osu/ui/common/OsuRoomContext.h"\n' > "$tree/osu/ui/root/OsuRoom.cpp"

  printf '#include "djmax/ui/widgets/Jacket.h"\n#include "ui/design/Theme.h"\n' > "$tree/djmax/ui/widgets/Record.h"
  printf '#include "ui/room/RoomContext.h"\n' > "$tree/djmax/ui/context/DjmaxRoomContext.h"
  printf '#include "djmax/ui/context/DjmaxRoomContext.h"\n#include "djmax/ui/chrome/Layout.h"\n' \
    > "$tree/djmax/ui/root/Room.cpp"
  for dir in library scores steam b100 share; do
    printf '#include "djmax/ui/context/DjmaxRoomContext.h"\n#include "djmax/ui/widgets/Record.h"\n#include "djmax/ui/%s/Own.h"\n' \
      "$dir" > "$tree/djmax/ui/$dir/Screen.cpp"
    printf 'import QtQuick\nimport Scorvane.Design\nimport Scorvane.Djmax.Context\nimport Scorvane.Djmax.Widgets\nItem {}\n' \
      > "$tree/djmax/ui/$dir/qml/Page.qml"
  done
  # A module whose name only starts like another's is another module.
  printf 'import QtQuick\nimport Scorvane.Steamworks\nItem {}\n' > "$tree/djmax/ui/library/qml/Other.qml"
  printf 'import QtQuick\nimport Scorvane.Djmax.Room\nimport Scorvane.Djmax.Context\nItem {}\n' \
    > "$tree/djmax/ui/root/qml/Room.qml"
  mkdir -p "$tree/app"
  printf '#include "djmax/ui/library/LibraryRoomScreen.h"\n#include "djmax/ui/root/Room.h"\n' > "$tree/app/Screens.cpp"
}

expect_pass() {
  local tree="$1"
  if ! out="$(bash "$check" "$tree" 2>&1)"; then
    fail "the clean tree fails: $out"
  fi
}

# $1 names the case, $2 the file that should be named, $3 a command run inside the tree.
expect_violation() {
  local name="$1" file="$2" edit="$3"
  local tree="$work/$(echo "$name" | tr ' ' '-')/src"
  make_tree "$tree"
  (cd "$tree" && eval "$edit")
  local out status=0
  out="$(bash "$check" "$tree" 2>&1)" || status=$?
  if [ "$status" -eq 0 ]; then
    fail "$name: passed"
  elif ! grep -q "$file" <<< "$out"; then
    fail "$name: does not name $file: $out"
  fi
}

clean="$work/clean/src"
make_tree "$clean"
expect_pass "$clean"

expect_violation "a screen includes another screen" djmax/ui/scores/Screen.cpp \
  'echo "#include \"djmax/ui/library/LibraryState.h\"" >> djmax/ui/scores/Screen.cpp'
expect_violation "a screen includes the room" djmax/ui/b100/Screen.cpp \
  'echo "#include <djmax/ui/root/DjmaxRoomController.h>" >> djmax/ui/b100/Screen.cpp'
expect_violation "a screen includes the room chrome" djmax/ui/share/Screen.cpp \
  'echo "#  include \"djmax/ui/chrome/PageHeader.h\"" >> djmax/ui/share/Screen.cpp'
expect_violation "the room includes a screen" djmax/ui/root/Room.cpp \
  'echo "#include \"djmax/ui/steam/SteamRoom.h\"" >> djmax/ui/root/Room.cpp'
expect_violation "the widgets include a screen" djmax/ui/widgets/Record.h \
  'echo "#include \"djmax/ui/scores/ScoresLists.h\"" >> djmax/ui/widgets/Record.h'
expect_violation "the context includes the room" djmax/ui/context/DjmaxRoomContext.h \
  'echo "#include \"djmax/ui/root/RoomNavigation.h\"" >> djmax/ui/context/DjmaxRoomContext.h'
expect_violation "a screen imports another screen" djmax/ui/library/qml/Page.qml \
  'sed -i "s/^import Scorvane.Djmax.Widgets$/import Scorvane.Scores/" djmax/ui/library/qml/Page.qml'
expect_violation "the room imports a screen" djmax/ui/root/qml/Room.qml \
  'echo "  import Scorvane.B100 1.0" >> djmax/ui/root/qml/Room.qml'
expect_violation "the widgets import a screen" djmax/ui/widgets/qml/Radar.qml \
  'printf "import QtQuick\nimport Scorvane.Scores\nItem {}\n" > djmax/ui/widgets/qml/Radar.qml'
expect_violation "a screen links another screen" djmax/ui/scores/CMakeLists.txt \
  'sed -i "s/djmax_ui_context djmax_ui_widgets)/djmax_ui_context djmax_ui_library_model djmax_ui_widgets)/; s/  djmax_ui_context djmax_ui_widgets Qt6::Core)/  djmax_ui_context djmax_ui_library_model djmax_ui_widgets Qt6::Core)/" djmax/ui/scores/CMakeLists.txt'
expect_violation "a screen links the room" djmax/ui/share/CMakeLists.txt \
  'sed -i "s/  djmax_ui_context djmax_ui_widgets Qt6::Core)/  djmax_ui_context djmax_ui_widgets\n  djmax_ui_rootplugin Qt6::Core)/" djmax/ui/share/CMakeLists.txt'
expect_violation "the room links a screen" djmax/ui/root/CMakeLists.txt \
  'sed -i "s/djmax_ui_widgets Qt6::Core)/djmax_ui_widgets djmax_ui_library Qt6::Core)/" djmax/ui/root/CMakeLists.txt'
expect_violation "a screen's module depends on another screen's" djmax/ui/b100/CMakeLists.txt \
  'sed -i "s/DEPENDENCIES Scorvane.Djmax.Widgets Scorvane.Djmax.Context/DEPENDENCIES Scorvane.Djmax.Widgets Scorvane.Share Scorvane.Djmax.Context/" djmax/ui/b100/CMakeLists.txt'
expect_violation "a screen's module of Qt's commands depends on another screen's" djmax/ui/steam/CMakeLists.txt \
  'sed -i "s/DEPENDENCIES QtQuick Scorvane.Design Scorvane.Djmax.Context/DEPENDENCIES QtQuick Scorvane.Design Scorvane.B100 Scorvane.Djmax.Context/" djmax/ui/steam/CMakeLists.txt'
expect_violation "a screen of Qt's commands links another screen" djmax/ui/steam/CMakeLists.txt \
  'sed -i "s/  djmax_ui_context Qt6::Core)/  djmax_ui_context djmax_ui_share Qt6::Core)/" djmax/ui/steam/CMakeLists.txt'
expect_violation "the room's module depends on a screen's" djmax/ui/root/CMakeLists.txt \
  'sed -i "s/DEPENDENCIES Scorvane.Djmax.Chrome Scorvane.Djmax.Context/DEPENDENCIES Scorvane.Djmax.Chrome Scorvane.Djmax.Context Scorvane.Library/" djmax/ui/root/CMakeLists.txt'
expect_violation "a library includes one listed after it" djmax/data/Store.cpp \
  'echo "#include \"account/Session.h\"" > djmax/data/Store.cpp'
expect_violation "a library links one listed after it" core/CMakeLists.txt \
  'sed -i "s/DEPS core_text)/DEPS core_text djmax_data)/" core/CMakeLists.txt'
expect_violation "a room's module depends on one listed after it" djmax/ui/root/CMakeLists.txt \
  'sed -i "s/DEPENDENCIES Scorvane.Djmax.Chrome/DEPENDENCIES Scorvane.Osu.Common Scorvane.Djmax.Chrome/" djmax/ui/root/CMakeLists.txt'
expect_violation "the account's pages include a game's data" account/ui/personal/PersonalState.h \
  'echo "#include \"djmax/data/Preferences.h\"" > account/ui/personal/PersonalState.h'
expect_violation "the account's pages link a game's data" account/ui/personal/CMakeLists.txt \
  'sed -i "s/  account core Qt6::Core)/  account djmax_data core Qt6::Core)/" account/ui/personal/CMakeLists.txt'
expect_violation "an osu! screen includes another" osu/ui/about/Screen.cpp \
  'echo "#include \"osu/ui/scores/ScoresState.h\"" >> osu/ui/about/Screen.cpp'
expect_violation "the osu! room includes a screen" osu/ui/root/OsuRoom.cpp \
  'echo "#include \"osu/ui/about/OsuAboutScreen.h\"" >> osu/ui/root/OsuRoom.cpp'
expect_violation "the osu! room's common part imports a screen" osu/ui/common/qml/Rows.qml \
  'printf "import QtQuick\nimport Scorvane.Osu.Scores\nItem {}\n" > osu/ui/common/qml/Rows.qml'
expect_violation "a directory the document leaves out" osu/ui/extra/CMakeLists.txt \
  'mkdir -p osu/ui/extra && echo "scorvane_library(osu_ui_extra DEPS core)" > osu/ui/extra/CMakeLists.txt'

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
