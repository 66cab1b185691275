import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// A tinted block holding a column: the palette's accent for the accent tone, else the tone's colour.
Rectangle {
    id: inset

    property int tone: 0
    default property alias content: column.data
    readonly property color shade: tone === 0 ? Theme.palette.accent : EventTones.color(tone, Theme.palette)

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: Design.withAlpha(shade, Theme.palette.dark ? 0.08 : 0.12)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6
    }
}
