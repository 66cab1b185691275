import QtQuick
import Scorvane.Design

// A choice tile: selected, its border turns 2 dp in the ink colour (200 ms) and it springs
// 2 dp up; it shrinks a little while pressed. Content is centred.
Item {
    id: root

    property bool selected: false
    property string description
    default property alias content: box.data

    signal clicked()

    implicitHeight: 54
    Accessible.role: Accessible.Button
    Accessible.name: description
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.clicked()

    MotionColor {
        id: borderColor
        target: root.selected ? Theme.palette.ink : Theme.palette.line
        animation: Motion.tween(200)
        reduced: root.Theme.reduced
    }
    MotionValue {
        id: borderWidth
        target: root.selected ? 2 : 1
        animation: Motion.tween(200)
        reduced: root.Theme.reduced
    }
    MotionValue {
        id: lift
        target: root.selected ? 1 : 0
        animation: Motion.spring(0.55, 500)
        reduced: root.Theme.reduced
    }
    PressFeedback {
        id: press
        pressed: area.pressed
        reduced: root.Theme.reduced
    }

    Rectangle {
        id: tile
        objectName: "tileSurface"
        anchors.fill: parent
        scale: press.scale
        transform: Translate { y: -2 * lift.value }
        radius: Corner.tile
        color: Theme.palette.panel
        border.color: borderColor.value
        border.width: borderWidth.value

        Row {
            id: box
            anchors.centerIn: parent
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
