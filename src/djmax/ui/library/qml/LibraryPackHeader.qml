import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// A pack's header in the pack view: its badge and song count, and a chevron; a tap opens or closes
// the pack.
Item {
    id: root

    required property LibraryState state
    // {code, name, count, open}
    required property var payload

    objectName: "pack-header:" + payload.code
    implicitHeight: Math.max(48, badge.implicitHeight)

    TapHandler { onTapped: root.state.toggleSection(root.payload.code) }
    RowLayout {
        anchors.fill: parent
        PackBadge {
            id: badge
            Layout.fillWidth: true
            code: root.payload.code
            name: root.payload.name
        }
        Note { text: root.payload.count; Layout.fillWidth: false; leftPadding: 8; rightPadding: 8 }
        SvgIcon {
            objectName: "pack-chevron"
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            name: "filled/expand_more"
            color: Theme.palette.muted
            rotation: root.payload.open ? 180 : 0
            Accessible.name: LibraryTexts.expandPack
            Behavior on rotation {
                enabled: !root.Theme.reduced
                NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
            }
        }
    }
}
