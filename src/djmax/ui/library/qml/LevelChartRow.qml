pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A row of a floor's charts: each song's jacket over the player's rate; an empty cell keeps its place.
RowLayout {
    id: root

    // [{song, songId, rate} or null]
    required property var cells

    signal open(string songId)

    spacing: 6

    Repeater {
        model: root.cells
        ColumnLayout {
            id: chart
            required property var modelData
            readonly property bool filled: modelData !== undefined && modelData !== null
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 4
            Jacket {
                Layout.fillWidth: true
                Layout.preferredHeight: width
                visible: chart.filled
                radius: 4
                song: chart.filled ? chart.modelData.song : null
                TapHandler { onTapped: root.open(chart.modelData.songId) }
            }
            Note { visible: chart.filled; text: chart.filled ? chart.modelData.rate : "" }
        }
    }
}
