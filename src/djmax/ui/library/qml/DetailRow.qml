import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// One item of the song detail page, drawn by its kind.
Item {
    id: row

    required property LibraryState state
    required property SongDetailController controller
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "missing" ? missing
            : row.kind === "header" ? header
            : row.kind === "mode" ? mode
            : row.kind === "chips" ? chips
            : row.kind === "empty" ? empty
            : row.kind === "facts" ? facts
            : row.kind === "score" ? score
            : row.kind === "video" ? video
            : row.kind === "aliasPanel" ? aliasPanel
            : row.kind === "radar" ? radar
            : row.kind === "curve" ? curve
            : changes
    }

    // Not a bound file: a Loader on Qt 6.4 cannot create a bound component. These only hand the row on.
    // qmllint disable unqualified
    Component { id: missing; DetailMissing { state: row.state; payload: row.payload } }
    Component { id: header; DetailHeader { state: row.state; controller: row.controller; payload: row.payload } }
    Component { id: mode; ModePicker { selected: row.payload.mode; onSelect: picked => row.state.mode = picked } }
    Component { id: chips; DetailChips { state: row.state; chips: row.payload.chips } }
    Component { id: empty; Empty { objectName: "detail-no-charts"; text: row.payload.text } }
    Component { id: facts; DetailFacts { payload: row.payload } }
    Component { id: score; DetailScore { payload: row.payload } }
    Component { id: video; PlatformButtons { onSearch: platform => row.controller.searchVideo(platform) } }
    Component { id: aliasPanel; DetailAliasPanel { payload: row.payload } }
    Component { id: radar; ChartRadar { radarData: row.payload.radar; song: row.payload.song; button: row.payload.mode; pattern: row.payload.pattern } }
    Component { id: curve; DetailCurve { points: row.payload.points } }
    Component { id: changes; DetailChanges { rows: row.payload.rows } }
    // qmllint enable unqualified
}
