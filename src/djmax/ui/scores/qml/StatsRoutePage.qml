import QtQuick
import Scorvane.Djmax.Room
import Scorvane.Scores

// The room's "stats" route: the stats page over the room's state, its list opening with the page
// header.
Item {
    id: page

    property DjmaxRoomController room

    objectName: "page:stats"

    ScoresRoomBridge {
        id: bridge
        room: page.room
    }

    StatsPage {
        anchors.fill: parent
        session: bridge.session
    }
}
