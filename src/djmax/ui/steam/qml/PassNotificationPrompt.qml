import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The sheet that offers the CLEAR PASS reminders, over its parent's content. The caller sets
// `active` only while the prompt may show; the sheet follows the controller's `shown`.
Item {
    id: root

    property bool active: false

    anchors.fill: parent

    PassNotificationPromptController {
        id: controller
        services: PassReminderUi
        active: root.active
        lifecycleState: AppLifecycle.state
        onShownChanged: root.follow()
    }

    function follow() {
        if (controller.shown) {
            sheet.open()
        } else {
            sheet.close()
        }
    }

    Component.onCompleted: follow()

    Sheet {
        id: sheet
        objectName: "notification-purpose-sheet"
        onDismissed: controller.dismissed()

        Heading {
            Layout.fillWidth: true
            text: SteamTexts.notificationHeading
            wrapMode: Text.Wrap
        }

        Note {
            text: SteamTexts.notificationPurpose
        }

        Note {
            objectName: "notification-purpose-message"
            visible: controller.message.length > 0
            text: controller.message
        }

        PushButton {
            objectName: "notification-purpose-enable"
            Layout.fillWidth: true
            variant: "filled"
            text: SteamTexts.enableNotifications
            onClicked: controller.enable()
        }

        PushButton {
            objectName: "notification-purpose-decline"
            Layout.fillWidth: true
            text: SteamTexts.declineNotifications
            onClicked: controller.close()
        }
    }
}
