import QtQuick
import Scorvane.Design

// A rounded action button: outlined in the line colour, or filled with the ink colour.
Rectangle {
    id: root

    property string text
    property bool filled: false

    signal clicked()

    implicitWidth: label.implicitWidth + 48
    implicitHeight: 40
    radius: height / 2
    color: filled ? Theme.palette.ink : "transparent"
    border.width: filled ? 0 : 1
    border.color: Theme.palette.line
    opacity: enabled ? (area.pressed ? 0.7 : 1) : 0.38
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.filled ? root.Theme.palette.bg : root.Theme.palette.ink
        font.pixelSize: TypeScale.body
        font.weight: Font.Medium
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
