import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// One item of the library tab's list, drawn by its kind.
Item {
    id: row

    required property LibraryState state
    required property real listHeight
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    function openSong(songId, withLevel) {
        if (withLevel)
            state.open(songId, state.levelPattern, "home", "jacket", state.levelMode)
        else
            state.open(songId, "", "home", "jacket", 0)
    }

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "loading" ? loading
            : row.kind === "header" ? header
            : row.kind === "empty" ? empty
            : row.kind === "pack" ? pack
            : row.kind === "jackets" ? jackets
            : row.kind === "song" ? song
            : row.kind === "levelHeader" ? levelHeader
            : row.kind === "levelMode" ? levelMode
            : row.kind === "levelDifficulty" ? levelDifficulty
            : row.kind === "levelChooser" ? levelChooser
            : row.kind === "floor" ? floor
            : charts
    }

    // Not a bound file: a Loader on Qt 6.4 cannot create a bound component. These only hand the row on.
    // qmllint disable unqualified
    Component { id: loading; LibraryLoading { listHeight: row.listHeight; implicitHeight: height } }
    Component { id: header; LibraryListHeader { state: row.state; payload: row.payload } }
    Component { id: empty; Empty { objectName: "library-empty"; text: row.payload.text } }
    Component { id: pack; LibraryPackHeader { state: row.state; payload: row.payload } }
    Component { id: jackets; LibraryJacketRow { cells: row.payload.cells; onOpen: songId => row.openSong(songId, false) } }
    Component { id: song; LibraryRow { entry: row.payload; onOpen: row.openSong(row.payload.songId, false) } }
    Component { id: levelHeader; LevelHeader { state: row.state; payload: row.payload } }
    Component { id: levelMode; ModePicker { selected: row.payload.mode; onSelect: mode => row.state.levelMode = mode } }
    Component { id: levelDifficulty; LevelPatternChips { state: row.state; payload: row.payload } }
    Component { id: levelChooser; LevelChooser { state: row.state; payload: row.payload } }
    Component { id: floor; LevelFloor { payload: row.payload } }
    Component { id: charts; LevelChartRow { cells: row.payload.cells; onOpen: songId => row.openSong(songId, true) } }
    // qmllint enable unqualified
}
