pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Djmax.Widgets

// A row of the pack grid: the songs' jackets with their titles; an empty cell keeps its place.
RowLayout {
    id: root

    // [{song, songId} or null]
    required property var cells

    signal open(string songId)

    spacing: 6

    Repeater {
        model: root.cells
        Item {
            id: cell
            required property var modelData
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: width
            implicitHeight: width
            Jacket {
                anchors.fill: parent
                visible: cell.modelData !== undefined && cell.modelData !== null
                titled: true
                radius: 4
                song: cell.modelData ? cell.modelData.song : null
                TapHandler { onTapped: root.open(cell.modelData.songId) }
            }
        }
    }
}
