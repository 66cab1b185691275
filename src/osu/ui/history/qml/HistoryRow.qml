import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One saved analysis: its star or 6K level capsule, title, difficulty and keys, and the options,
// source and time it was made with; a tap opens it.
CardSurface {
    id: entry

    property var payload

    signal clicked()

    radius: Corner.large
    implicitHeight: layout.implicitHeight + 24
    scale: press.scale
    Accessible.role: Accessible.Button
    Accessible.name: payload.title + " " + payload.label + " " + payload.value
    Accessible.onPressAction: entry.clicked()

    PressFeedback {
        id: press
        pressed: tap.pressed
        reduced: entry.Theme.reduced
    }

    RowLayout {
        id: layout
        x: 14
        y: 12
        width: entry.width - 28
        spacing: 0

        Rectangle {
            id: capsuleFill
            objectName: "osu-history-capsule"
            Layout.preferredWidth: 56
            Layout.preferredHeight: capsule.implicitHeight + 10
            Layout.alignment: Qt.AlignVCenter
            radius: Corner.tile
            color: entry.payload.rated ? entry.payload.fill : Design.withAlpha(entry.Theme.palette.line, 0.5)
            readonly property color ink: entry.payload.rated ? entry.payload.ink : entry.Theme.palette.text

            Column {
                id: capsule
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: entry.payload.label
                    textFormat: Text.PlainText
                    color: Design.withAlpha(capsuleFill.ink, 0.8)
                    font.pixelSize: TypeScale.label
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 52)
                    text: entry.payload.value
                    textFormat: Text.PlainText
                    color: capsuleFill.ink
                    font.pixelSize: TypeScale.caption
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: entry.payload.title
                textFormat: Text.PlainText
                color: entry.Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Note {
                text: entry.payload.detail
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            // Every option and the source with the time: on a narrow row it takes a second line
            // rather than losing the source and the time.
            Note {
                text: entry.payload.meta
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }

        SvgIcon {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            name: "outlined/chevron_right"
            color: entry.Theme.palette.muted
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: entry.clicked()
    }
}
