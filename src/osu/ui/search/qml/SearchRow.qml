import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Presentation
import Scorvane.Osu.Search

// One found beatmap set as a tappable card: the cover, the title, the artist and mapper, the
// modes with their star range and the status, and a chevron. `entry` is what searchRowPayload
// gives. Rows fade in one after another as they arrive.
CardSurface {
    id: root

    property var entry: ({})

    signal open()

    implicitHeight: content.implicitHeight + 20
    scale: press.scale
    opacity: appear.value
    Accessible.role: Accessible.Button
    Accessible.name: entry.title ?? ""
    Accessible.onPressAction: root.open()

    PressFeedback {
        id: press
        pressed: area.pressed
        reduced: root.Theme.reduced
    }

    MotionValue {
        id: appear
        target: root.arrived ? 1 : 0
        animation: Motion.tween(220, 25 * Math.min(root.entry.index ?? 0, 8))
        reduced: root.Theme.reduced
    }
    property bool arrived: false
    Component.onCompleted: arrived = true

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.open()
    }

    RowLayout {
        id: content
        x: 10
        y: 10
        width: root.width - 20
        spacing: 12

        RoundedClip {
            Layout.preferredWidth: 58
            Layout.preferredHeight: 58
            radius: Corner.small

            OfficialImage {
                objectName: "osu-search-cover"
                anchors.fill: parent
                address: root.entry.cover ?? ""
                description: OsuSearchTexts.cover
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "osu-search-title"
                Layout.fillWidth: true
                text: root.entry.title ?? ""
                textFormat: Text.PlainText
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "osu-search-byline"
                Layout.fillWidth: true
                text: root.entry.byline ?? ""
                textFormat: Text.PlainText
                color: root.Theme.palette.muted
                font.pixelSize: TypeScale.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "osu-search-line"
                Layout.fillWidth: true
                text: root.entry.line ?? ""
                textFormat: Text.PlainText
                color: root.Theme.palette.muted
                font.pixelSize: TypeScale.label
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        SvgIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "outlined/chevron_right"
            color: root.Theme.palette.muted
        }
    }
}
