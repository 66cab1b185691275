import QtQuick
import Scorvane.Djmax.Room
import Scorvane.Scores

// The room's "growth" route: the growth page over the room's state, its list opening with the page
// header.
Item {
    id: page

    property DjmaxRoomController room

    objectName: "page:growth"

    ScoresRoomBridge {
        id: bridge
        room: page.room
    }

    GrowthPage {
        anchors.fill: parent
        session: bridge.session
    }
}
