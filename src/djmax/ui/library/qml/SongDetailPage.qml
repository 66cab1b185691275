pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// A song's detail page: header with the favourite toggle and the pack, key mode, difficulty
// chips, the chart's facts, the player's score, the community's alias panel, video searches, the
// score curve and the song's catalog changes.
ListView {
    id: root

    required property LibraryState state
    readonly property SongDetailController controller: SongDetailController {
        state: root.state
        aliasPanel: root.Theme.communityUi !== null && root.Theme.communityUi.aliasPanel !== null
    }

    objectName: "song-detail-page"
    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    model: controller.items

    delegate: DetailRow {
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        x: root.PageInsets.side
        width: root.width - 2 * x
        state: root.state
        controller: root.controller
    }
}
