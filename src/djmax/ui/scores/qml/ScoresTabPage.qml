import QtQuick
import Scorvane.Djmax.Context
import Scorvane.Scores

// The room's scores tab: the scores page over the room's scores screen.
Item {
    id: page

    property DjmaxRoomView view
    property ScoresRoom screen

    objectName: "page:home:1"

    ScoresPage {
        id: scores
        anchors.fill: parent
        session: page.screen ? page.screen.session : null
    }

    // The screen places the list it shows: after a key-mode change or a new main pick. It is placed
    // once the list holds the rows of the new state.
    function place(list, index, offset) {
        if (page.screen === null || list !== page.screen.homeList())
            return
        scores.positionViewAtIndex(index, ListView.Beginning)
        scores.contentY += offset
    }

    Connections {
        target: page.screen
        function onListPositionRequested(list, index, offset) {
            // Qt 6.4's type information declares Qt.callLater a property, not a method.
            Qt.callLater(page.place, list, index, offset) // qmllint disable type
        }
    }
}
