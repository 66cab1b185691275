pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A card of the guide's icon rows: each an icon tile beside a title over its text, divided by
// lines that start where the text does. `valueFirst` turns a row into a label over its value.
CardSurface {
    id: root

    // [{ icon, title, text }]
    property var rows: []
    property bool valueFirst: false

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Repeater {
            model: root.rows

            ColumnLayout {
                id: row

                required property var modelData
                required property int index

                Layout.fillWidth: true
                spacing: 0

                Rectangle {
                    objectName: "guide-card-divider"
                    visible: row.index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 68
                    implicitHeight: 1
                    color: Design.withAlpha(root.Theme.palette.line, 0.6)
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 14
                    Layout.bottomMargin: 14
                    spacing: 16

                    IconTile {
                        icon: row.modelData.icon
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Note {
                            visible: root.valueFirst
                            text: row.modelData.title
                        }
                        Text {
                            objectName: root.valueFirst ? "guide-card-value" : "guide-card-title"
                            Layout.fillWidth: true
                            text: root.valueFirst ? row.modelData.text : row.modelData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: root.valueFirst ? 2 : 100
                            elide: Text.ElideRight
                            color: root.Theme.palette.text
                            font.pixelSize: TypeScale.body
                            font.weight: Font.DemiBold
                        }
                        Note {
                            visible: !root.valueFirst
                            text: row.modelData.text
                        }
                    }
                }
            }
        }
    }
}
