import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common

// One mod: its picture where it has one (a mod without one, such as "NM", leaves no empty slot)
// and its acronym in dark ink on the mod group's colour.
Rectangle {
    id: root

    property string acronym
    property color tone

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 8
    radius: 7
    color: tone
    Accessible.role: Accessible.StaticText
    Accessible.name: acronym

    Row {
        id: row
        x: 6
        y: 4
        spacing: 3

        OfficialModIcon {
            objectName: "modChipIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: source !== ""
            width: 22
            height: 16
            acronym: root.acronym
            tint: "#20202A"
        }
        Text {
            objectName: "modChipText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.acronym
            textFormat: Text.PlainText
            color: "#20202A"
            font.pixelSize: TypeScale.label
            font.weight: Font.DemiBold
        }
    }
}
