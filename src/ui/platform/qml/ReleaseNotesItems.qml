pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One version's lines as a bulleted column: a 6 dp dot in the ink colour 8 dp down, then the line
// at 14 sp, wrapping in the rest of its row.
ColumnLayout {
    id: root

    property var lines: []

    objectName: "release-notes-items"
    Layout.fillWidth: true
    spacing: 10

    Repeater {
        model: root.lines

        RowLayout {
            id: line

            required property string modelData

            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 8
                implicitWidth: 6
                implicitHeight: 6
                radius: 3
                color: root.Theme.palette.ink
            }

            Text {
                objectName: "release-notes-line"
                Layout.fillWidth: true
                text: line.modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }
}
