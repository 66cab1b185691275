import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The result of a record refresh: a check mark and the message, or a warning with an action
// (check the settings for a failure that names a setting, else retry). The text stops before the first
// full-width comma. It stays until the caller drops it; the close button only asks for that.
Rectangle {
    id: root

    property string message
    property bool failed: false

    signal action()
    signal dismiss()

    objectName: "refresh-message"
    width: parent ? Math.min(parent.width, 420) : implicitWidth
    Layout.fillWidth: true
    Layout.maximumWidth: 420
    implicitHeight: Math.max(row.implicitHeight, 48)
    radius: Corner.large
    color: Theme.palette.panel
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text.text

    RefreshMessageController {
        id: controller
        message: root.message
        failed: root.failed
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 0

        SvgIcon {
            objectName: "refreshIcon"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: controller.icon
            color: Theme.palette.ink
        }

        Text {
            id: text
            objectName: "refreshText"
            Layout.fillWidth: true
            leftPadding: 8
            rightPadding: 8
            topPadding: 12
            bottomPadding: 12
            text: controller.text
            textFormat: Text.PlainText
            color: Theme.palette.text
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            objectName: "refreshAction"
            visible: root.failed
            implicitWidth: actionLabel.implicitWidth + 24
            implicitHeight: 48
            Accessible.role: Accessible.Button
            Accessible.name: actionLabel.text
            Accessible.onPressAction: root.action()

            Text {
                id: actionLabel
                anchors.centerIn: parent
                text: controller.actionLabel
                color: Theme.palette.ink
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.action()
            }
        }

        Item {
            objectName: "refreshClose"
            implicitWidth: 48
            implicitHeight: 48
            Accessible.role: Accessible.Button
            Accessible.name: DesignTexts.closeMessage
            Accessible.onPressAction: root.dismiss()

            SvgIcon {
                anchors.centerIn: parent
                width: 18
                height: 18
                name: "filled/close"
                color: Theme.palette.muted
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.dismiss()
            }
        }
    }
}
