pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Search

// The official beatmap search ("search"): the form, the authorisation prompt, the cancel button,
// the message, the skeletons, the summary or empty state, the found sets and the load-more button
// as the controller lists them, with the filter sheet over the room while it is open.
Item {
    id: page

    property SearchController screen
    property RoomView view

    objectName: "osu-search-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: SearchPageRow {
            screen: page.screen
        }
    }

    FilterSheet {
        id: sheet
        screen: page.screen
    }
}
