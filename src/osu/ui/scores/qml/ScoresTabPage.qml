pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Scores

// The osu! room's scores tab: the source switch, the mode tiles, then the player and the best or
// recent scores of the view on screen, as the controller lists them. It tells the controller which
// rows are on screen, so that the private server checks their artwork.
Item {
    id: page

    property ScoresController screen
    property RoomView view

    objectName: "osu-scores-page"

    function reportRows() {
        if (page.screen === null || list.count === 0)
            return
        const first = Math.max(list.indexAt(list.width / 2, list.contentY), 0)
        let last = list.indexAt(list.width / 2, list.contentY + list.height - 1)
        if (last < 0)
            last = list.count - 1
        const keys = []
        for (let i = first; i <= last; ++i) {
            const row = list.itemAtIndex(i)
            if (row !== null)
                keys.push(row.key)
        }
        page.screen.showRows(keys)
    }

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        onMovementEnded: page.reportRows()
        // Qt 6.4's type information declares Qt.callLater a property, not a method.
        onCountChanged: Qt.callLater(page.reportRows) // qmllint disable type
        onHeightChanged: Qt.callLater(page.reportRows) // qmllint disable type

        delegate: ScoresPageRow {
            screen: page.screen
        }
    }
}
