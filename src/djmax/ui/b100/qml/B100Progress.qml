import QtQuick
import Scorvane.Design

// The export's progress: a spinner over its status line, a little above the list's middle.
Column {
    id: progress

    required property real listHeight
    required property var payload

    objectName: "progressItem"
    height: progress.listHeight * 0.55
    spacing: 16
    topPadding: (height - busy.height - 16 - status.height) / 2

    Spinner {
        id: busy
        anchors.horizontalCenter: parent.horizontalCenter
        running: true
    }
    Text {
        id: status
        objectName: "progressText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: progress.payload
        textFormat: Text.PlainText
        color: Theme.palette.text
        font.pixelSize: TypeScale.body
    }
}
