import QtQuick
import Scorvane.Design

// A button of the card pages: filled in the accent, outlined, or plain text.
Rectangle {
    id: root

    property string text
    // "filled", "outlined" or "text".
    property string variant: "outlined"

    signal clicked()

    implicitHeight: 36
    implicitWidth: label.implicitWidth + 32
    radius: 18
    color: variant === "filled" ? Theme.palette.accent : "transparent"
    border.width: variant === "outlined" ? 1 : 0
    border.color: Theme.palette.line
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Text {
        id: label
        objectName: "cardButtonLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 24)
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.variant === "filled" ? "#10233F" : Theme.palette.text
        font.pixelSize: TypeScale.body
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.clicked()
    }
}
