pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// One song as a card row: jacket, title, composer and its difficulty chips, and a chevron.
CardSurface {
    id: root

    // {song, songId, title, composer, difficulties}
    required property var entry

    signal open()

    objectName: "song-row:" + entry.songId
    width: parent ? parent.width : 320
    implicitHeight: content.implicitHeight + 24

    TapHandler {
        onTapped: root.open()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Jacket {
            objectName: "rowJacket"
            Layout.preferredWidth: 58
            Layout.preferredHeight: 58
            radius: 4
            song: root.entry.song
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: root.entry.title
                textFormat: Text.PlainText
                color: Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Note {
                objectName: "rowComposer"
                text: root.entry.composer
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Row {
                spacing: 4
                Repeater {
                    model: root.entry.difficulties
                    Rectangle {
                        id: chip
                        required property string modelData
                        objectName: "row-chip:" + modelData
                        width: chipText.implicitWidth + 8
                        height: chipText.implicitHeight + 2
                        radius: 3
                        color: look.bright
                        DifficultyLook {
                            id: look
                            pattern: chip.modelData
                            dark: true
                        }
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.modelData
                            textFormat: Text.PlainText
                            color: "#10233F"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }

        SvgIcon {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: "filled/chevron_right"
            color: Theme.palette.muted
        }
    }
}
