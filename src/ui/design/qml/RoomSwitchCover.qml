import QtQuick
import Scorvane.Design

// The full-screen cover of a switch between game rooms: it fades in over the current room with
// the target room's icon (or name) growing in its middle, stays while the room changes, and fades
// out over the new one. Nothing below it gets a touch while it shows.
Item {
    id: cover

    required property RoomSwitch roomSwitch
    /// Display names by room; a room without one shows its id.
    property var names: ({})
    /// Icons by room: components drawing the room's icon.
    property var icons: ({})

    readonly property var icon: icons[roomSwitch.target]

    objectName: "room-switch"
    visible: roomSwitch.shown
    opacity: roomSwitch.outerOpacity

    Rectangle {
        anchors.fill: parent
        color: cover.Theme.palette.bg
    }

    Item {
        objectName: "room-switch-content"
        anchors.fill: parent
        opacity: cover.roomSwitch.innerOpacity
        scale: cover.roomSwitch.innerScale

        Loader {
            anchors.centerIn: parent
            width: 280
            height: 128
            active: cover.icon !== undefined
            sourceComponent: cover.icon
        }

        Text {
            objectName: "room-switch-name"
            anchors.centerIn: parent
            visible: cover.icon === undefined
            text: cover.roomSwitch.shown ? (cover.names[cover.roomSwitch.target] ?? cover.roomSwitch.target) : ""
            textFormat: Text.PlainText
            color: cover.Theme.palette.ink
            font.pixelSize: 40
            font.weight: 900
            maximumLineCount: 1
        }
    }

    TouchShield {
        anchors.fill: parent
        active: cover.roomSwitch.shown
    }
}
