import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// A song's detail page: header with the favourite toggle and the pack, key mode, difficulty
// chips, the chart's facts, the player's score, video searches, the score curve and the
// song's catalog changes.
ListView {
    id: root

    required property LibraryState state
    readonly property SongDetailController controller: SongDetailController {
        state: root.state
    }

    objectName: "song-detail-page"
    clip: true
    spacing: 12
    reuseItems: false
    model: controller.items

    delegate: DetailRow {
        width: ListView.view.width
        state: root.state
        controller: root.controller
    }
}
