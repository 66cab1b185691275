import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// A pack of the filter sheet: its tick box and its badge, which ticks it too.
RowLayout {
    id: root

    required property LibraryState state
    // {code, name, checked}
    required property var payload

    objectName: "filter-pack:" + payload.code
    spacing: 4

    TickBox {
        objectName: "filter-pack-box:" + root.payload.code
        leftPadding: 0
        checked: root.payload.checked
        Accessible.name: root.payload.name
        onToggled: root.state.setFilterPack(root.payload.code, checked)
    }
    PackBadge {
        Layout.fillWidth: true
        code: root.payload.code
        name: root.payload.name
        MouseArea {
            anchors.fill: parent
            onClicked: root.state.toggleFilterPack(root.payload.code)
        }
    }
}
