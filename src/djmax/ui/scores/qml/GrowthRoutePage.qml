import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room
import Scorvane.Scores

// The room's "growth" route: a way back and the growth page over the room's state.
Item {
    id: page

    property DjmaxRoomController room

    objectName: "page:growth"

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
            objectName: "growth-back"
            text: "返回"
            onClicked: page.room.back()
        }
        Heading {
            Layout.fillWidth: true
            text: page.room ? page.room.routeTitle : ""
        }
    }

    GrowthPage {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        session: bridge.session
    }
}
