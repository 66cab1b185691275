pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A song's catalog changes as a vertical timeline: a dot per change on a rail that joins them,
// and beside it what changed, from what to what, and when it was found.
ColumnLayout {
    id: root

    // [{label, change, found, lineAbove, lineBelow}]
    property var rows: []

    spacing: 0

    Repeater {
        model: root.rows
        RowLayout {
            id: entry
            required property var modelData
            Layout.fillWidth: true
            spacing: 0

            Item {
                Layout.preferredWidth: 18
                Layout.fillHeight: true
                Rectangle {
                    visible: entry.modelData.lineAbove
                    x: 8.5
                    width: 1
                    height: 9
                    color: root.Theme.palette.line
                }
                Rectangle {
                    visible: entry.modelData.lineBelow
                    x: 8.5
                    y: 9
                    width: 1
                    height: parent.height - 9
                    color: root.Theme.palette.line
                }
                Rectangle {
                    x: 9 - 3.5
                    y: 9 - 3.5
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.Theme.palette.ink
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.bottomMargin: entry.modelData.lineBelow ? 12 : 0
                spacing: 2
                Text {
                    objectName: "timeline-label"
                    Layout.fillWidth: true
                    text: entry.modelData.label
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.Theme.palette.text
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    text: entry.modelData.change
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.Theme.palette.text
                    font.pixelSize: 14
                }
                Note { text: entry.modelData.found }
            }
        }
    }
}
