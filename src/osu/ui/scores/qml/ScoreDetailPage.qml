pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Scores

// The score detail page ("score-detail"): the opened score's beatmap header with its saving
// artwork, the difficulty tags, the result, what can be done with the map, the judgements and the
// map's figures with the links to the score and the beatmap, as the controller lists them.
Item {
    id: page

    property ScoresController screen
    property RoomView view

    objectName: "osu-score-detail-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.detailItems : null

        delegate: ScoreDetailPageRow {
            screen: page.screen
        }
    }
}
