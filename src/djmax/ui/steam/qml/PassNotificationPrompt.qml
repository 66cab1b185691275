import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The sheet that offers the CLEAR PASS reminders, over its parent's content. The caller sets
// `active` only while the prompt may show.
Item {
    id: root

    property bool active: false

    anchors.fill: parent

    PassNotificationPromptController {
        id: controller
        services: PassReminderUi
        active: root.active
        lifecycleState: AppLifecycle.state
    }

    Drawer {
        id: sheet
        objectName: "notification-purpose-sheet"
        edge: Qt.BottomEdge
        modal: true
        width: root.width
        parent: root
        visible: controller.shown
        onClosed: controller.dismissed()

        background: Rectangle {
            color: root.Theme.palette.bg
        }

        contentItem: ColumnLayout {
            spacing: 12

            Heading {
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: controller.heading
            }

            Note {
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                text: controller.purpose
            }

            Note {
                objectName: "notification-purpose-message"
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                visible: controller.message.length > 0
                text: controller.message
            }

            Button {
                objectName: "notification-purpose-enable"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                highlighted: true
                text: controller.enableLabel
                onClicked: controller.enable()
            }

            Button {
                objectName: "notification-purpose-decline"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                flat: true
                text: controller.declineLabel
                onClicked: controller.close()
            }
        }
    }
}
