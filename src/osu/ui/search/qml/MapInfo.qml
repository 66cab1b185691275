pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Presentation

// The chosen difficulty's figures side by side over its tags. `payload` is { metrics, tags }, each
// metric { label, value }.
Panel {
    id: root

    property var payload: ({})

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Repeater {
            model: root.payload.metrics

            Metric {
                required property var modelData
                objectName: "osu-map-metric"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                label: modelData.label
                value: modelData.value
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: root.payload.tags

            MetaTag {
                required property var modelData
                objectName: "osu-map-tag"
                text: String(modelData)
            }
        }
    }
}
