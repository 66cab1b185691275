pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Presentation

// The opened score's judgements, two to a row, or the note that it has none.
// `payload` is { heading, empty, rows }, each row a list of { label, value }.
Panel {
    id: root

    property var payload: ({})

    Heading {
        Layout.fillWidth: true
        text: root.payload.heading
    }
    Note {
        objectName: "osu-score-judgements-empty"
        visible: root.payload.rows.length === 0
        text: root.payload.empty
    }
    Repeater {
        model: root.payload.rows

        RowLayout {
            id: judgementRow
            required property var modelData
            objectName: "osu-score-judgement-row"
            Layout.fillWidth: true
            spacing: 16

            Repeater {
                model: judgementRow.modelData

                Metric {
                    required property var modelData
                    objectName: "osu-score-judgement"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    label: modelData.label
                    value: modelData.value
                }
            }
            // A lone entry keeps half the width.
            Item {
                visible: judgementRow.modelData.length === 1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
