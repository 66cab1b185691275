import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// A small pill label in a tone's colour (or `tint` when given) on a faint wash of it.
Rectangle {
    id: badge

    property string text
    property int tone: 4
    property string icon
    property color tint: "transparent"
    readonly property color shade: tint.a > 0 ? tint : EventTones.color(tone, Theme.palette)

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Design.withAlpha(shade, Theme.palette.dark ? 0.16 : 0.12)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4

        SvgIcon {
            visible: badge.icon !== ""
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            name: badge.icon
            color: badge.shade
        }
        Text {
            text: badge.text
            textFormat: Text.PlainText
            color: badge.shade
            font.pixelSize: 12
            font.weight: Font.DemiBold
            maximumLineCount: 1
        }
    }
}
