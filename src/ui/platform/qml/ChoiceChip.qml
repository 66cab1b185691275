import QtQuick
import Scorvane.Design

// A choice among a few: outlined when off, washed with the ink colour and outlined in it when on.
Rectangle {
    id: root

    property string text
    property bool selected: false

    signal clicked()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 32
    radius: 8
    color: selected ? Design.withAlpha(Theme.palette.ink, 0.16) : "transparent"
    border.width: 1
    border.color: selected ? Theme.palette.ink : Theme.palette.line
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.selected ? root.Theme.palette.ink : root.Theme.palette.text
        font.pixelSize: TypeScale.body
        font.weight: Font.Medium
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
