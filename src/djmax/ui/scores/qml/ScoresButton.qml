import QtQuick
import Scorvane.Design

// A button of the scores screens: filled in the accent, outlined, or plain text.
Rectangle {
    id: root

    property string text
    // "filled", "outlined" or "text".
    property string variant: "text"
    property int textSize: TypeScale.body

    signal clicked()

    implicitHeight: 36
    implicitWidth: label.implicitWidth + (variant === "text" ? 16 : 32)
    radius: 18
    color: variant === "filled" ? Theme.palette.accent : "transparent"
    border.width: variant === "outlined" ? 1 : 0
    border.color: Theme.palette.line
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.variant === "filled" ? Theme.palette.onAccent : Theme.palette.ink
        font.pixelSize: root.textSize
        font.weight: Font.Medium
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
