pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The room's bottom tab bar: the five tabs in display order, the selected one in the accent.
Rectangle {
    id: root

    required property DjmaxRoomController controller

    objectName: "room-tab-bar"
    implicitHeight: 64
    color: Theme.palette.panel

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: root.Theme.palette.line
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.controller.tabs

            Item {
                id: entry

                required property var modelData
                required property int index
                readonly property bool selected: root.controller.tabPosition === index
                readonly property color tint: selected ? root.Theme.palette.accent : root.Theme.palette.muted

                objectName: "tab:" + modelData.value
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.onPressAction: root.controller.selectTabAt(index)

                Column {
                    anchors.centerIn: parent
                    spacing: 2

                    SvgIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 24
                        height: 24
                        name: entry.modelData.icon
                        color: entry.tint
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: entry.modelData.label
                        textFormat: Text.PlainText
                        color: entry.tint
                        font.pixelSize: TypeScale.caption
                        font.weight: entry.selected ? Font.DemiBold : Font.Normal
                    }
                }

                TapHandler {
                    onTapped: root.controller.selectTabAt(entry.index)
                }
            }
        }
    }
}
