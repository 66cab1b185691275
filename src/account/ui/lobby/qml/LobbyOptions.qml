pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design

// A wrapping row of choice chips: one per option ({id, label}), the chosen one marked; a click
// reports its id, also for the chip already chosen.
Flow {
    id: row

    property var options: []
    property string selected
    property string name

    signal chosen(string id)

    spacing: 8

    Repeater {
        model: row.options

        FilterChip {
            required property var modelData
            objectName: "lobby-option:" + row.name + ":" + modelData.id
            text: modelData.label
            selected: modelData.id === row.selected
            bright: row.Theme.palette.accent
            tone: row.Theme.palette.ink
            enabled: row.enabled
            opacity: enabled ? 1 : 0.38
            onClicked: row.chosen(modelData.id)
        }
    }
}
