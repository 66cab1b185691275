pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The level view's difficulty types: the chosen one shows its charts.
RowLayout {
    id: root

    required property LibraryState state
    // {pattern}
    required property var payload

    spacing: 6

    Repeater {
        model: ["NM", "HD", "MX", "SC"]
        DifficultyFilterChip {
            required property string modelData
            objectName: "level-pattern:" + modelData
            Layout.fillWidth: true
            pattern: modelData
            selected: root.payload.pattern === modelData
            onClicked: root.state.levelPattern = modelData
        }
    }
}
