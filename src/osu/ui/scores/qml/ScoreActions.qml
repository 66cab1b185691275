import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Scores

// What can be done with the opened score's map: preview it and, where offered, analyse it.
// `payload` is { preview, analyse }.
ColumnLayout {
    id: root

    property var payload: ({})
    property ScoresController screen

    spacing: 8

    PushButton {
        objectName: "osu-score-preview"
        Layout.fillWidth: true
        variant: "outlined"
        text: root.payload.preview
        onClicked: root.screen.previewSelected()
    }
    PushButton {
        objectName: "osu-score-analyse"
        Layout.fillWidth: true
        visible: root.payload.analyse !== ""
        variant: "outlined"
        text: root.payload.analyse
        onClicked: root.screen.analyseSelected()
    }
}
