pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Search

// The detail of one found beatmap set ("map-detail"): its header, the skeleton while its full data
// loads, the error with a retry, the difficulty chooser, and for the chosen difficulty its facts,
// what can be done with it and the official links, as the controller lists them.
Item {
    id: page

    property SearchController screen
    property RoomView view

    objectName: "osu-map-detail-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.detailItems : null

        delegate: MapDetailPageRow {
            screen: page.screen
        }
    }
}
