import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Search

// What can be done with the chosen difficulty: preview it and, where offered, analyse it.
// `payload` is { preview, analyse, enabled }.
ColumnLayout {
    id: root

    property var payload: ({})
    property SearchController screen

    spacing: 8

    PushButton {
        objectName: "osu-map-preview"
        Layout.fillWidth: true
        variant: "outlined"
        text: root.payload.preview
        enabled: root.payload.enabled
        onClicked: root.screen.previewChosen()
    }
    PushButton {
        objectName: "osu-map-analyse"
        Layout.fillWidth: true
        visible: root.payload.analyse !== ""
        variant: "outlined"
        text: root.payload.analyse
        enabled: root.payload.enabled
        onClicked: root.screen.analyseChosen()
    }
}
