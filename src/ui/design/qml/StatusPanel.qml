import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The status, hint and error block: an icon tile, the message, and an optional action
// (a component) at its end.
Panel {
    id: root

    property string text
    property string icon: "outlined/info"
    property Component action: null

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            objectName: "statusIconTile"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 10
            color: Design.withAlpha(Theme.palette.accent, Theme.palette.dark ? 0.14 : 0.22)

            SvgIcon {
                objectName: "statusIcon"
                anchors.centerIn: parent
                width: 20
                height: 20
                name: root.icon
                color: Theme.palette.ink
            }
        }

        Note {
            objectName: "statusText"
            Layout.alignment: Qt.AlignVCenter
            text: root.text
        }

        Loader {
            objectName: "statusAction"
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: root.action
            active: root.action !== null
            visible: active
        }
    }
}
