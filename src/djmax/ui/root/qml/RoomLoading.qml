import QtQuick
import Scorvane.Design

// The room while the player's data is still being read: the page colour and a spinner, and
// nothing underneath takes a click.
Rectangle {
    id: root

    objectName: "room-loading"
    color: root.Theme.palette.bg

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Spinner {
        anchors.centerIn: parent
        running: root.visible
    }
}
