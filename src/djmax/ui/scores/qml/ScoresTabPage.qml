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
        id: scores
        anchors.fill: parent
        session: bridge.session
    }

    // The room places the list it shows: after a key-mode change or a new main pick. It is placed
    // once the list holds the rows of the new state.
    function place(list, index, offset) {
        if (page.room === null || list !== page.room.listForPage("home"))
            return
        scores.positionViewAtIndex(index, ListView.Beginning)
        scores.contentY += offset
    }

    Connections {
        target: page.room
        function onListPositionRequested(list, index, offset) {
            Qt.callLater(page.place, list, index, offset)
        }
    }
}
