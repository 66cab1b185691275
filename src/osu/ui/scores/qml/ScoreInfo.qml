pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Osu.Presentation
import Scorvane.Osu.Scores

// The opened score's map figures, its kind and conversion lines and the links to the score and the
// beatmap. `payload` is { bpmLabel, bpm, lengthLabel, length, kind, converted, links }.
Panel {
    id: root

    property var payload: ({})
    property ScoresController screen

    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        Metric {
            objectName: "osu-score-bpm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: root.payload.bpmLabel
            value: root.payload.bpm
        }
        Metric {
            objectName: "osu-score-length"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: root.payload.lengthLabel
            value: root.payload.length
        }
    }
    Note {
        objectName: "osu-score-kind-line"
        text: root.payload.kind
    }
    Note {
        objectName: "osu-score-converted"
        visible: text !== ""
        text: root.payload.converted
    }
    Repeater {
        model: root.payload.links

        SourceLink {
            required property var modelData
            objectName: "osu-score-link"
            title: modelData.label
            url: modelData.url
            detail: null
            hosts: [modelData.host]
            links: root.screen.links
        }
    }
}
