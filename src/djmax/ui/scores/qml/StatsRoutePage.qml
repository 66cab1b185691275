import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room
import Scorvane.Scores

// The room's "stats" route: a way back and the stats page over the room's state.
Item {
    id: page

    property DjmaxRoomController room

    objectName: "page:stats"

    ScoresRoomBridge {
        id: bridge
        room: page.room
    }

    RowLayout {
        id: header
        x: 16
        width: parent.width - 32
        height: 48
        ScoresButton {
            objectName: "stats-back"
            text: "返回"
            onClicked: page.room.back()
        }
        Heading {
            Layout.fillWidth: true
            text: page.room ? page.room.routeTitle : ""
        }
    }

    StatsPage {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        session: bridge.session
    }
}
