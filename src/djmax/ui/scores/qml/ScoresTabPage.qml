import QtQuick
import Scorvane.Djmax.Room
import Scorvane.Scores

// The room's scores tab: the scores page over the room's state.
Item {
    id: page

    property DjmaxRoomController room

    objectName: "page:home:1"

    ScoresRoomBridge {
        id: bridge
        room: page.room
    }

    ScoresPage {
        anchors.fill: parent
        session: bridge.session
    }
}
