pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The events panel as a plain column for a scrolling page to hold: its items one below the other,
// 12 dp apart, and the lock dialog of the goal form.
ColumnLayout {
    id: view

    property EventsRoom room
    readonly property EventsPanelController controller: controller

    objectName: "events-panel"
    spacing: 12

    EventsPanelController {
        id: controller
        room: view.room
    }

    Repeater {
        model: controller.items
        EventsRow {
            Layout.fillWidth: true
            controller: controller
            room: view.room
        }
    }

    ModalDialog {
        id: dialog
        objectName: "events-lock-dialog"
        title: "确认后本人不能修改"
        onDismissed: controller.dismissConfirm()

        Text {
            objectName: "events-lock-summary"
            Layout.fillWidth: true
            text: controller.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: view.Theme.palette.text
            font.pixelSize: 14
        }

        buttons: [
            PushButton {
                objectName: "events-lock-back"
                text: "再检查一下"
                onClicked: controller.dismissConfirm()
            },
            PushButton {
                objectName: "events-lock-confirm"
                text: "确认锁定"
                enabled: !controller.busy
                onClicked: controller.confirmLock()
            }
        ]
    }

    Connections {
        target: controller
        function onStateChanged() {
            if (controller.confirmOpen && !dialog.opened)
                dialog.open()
            else if (!controller.confirmOpen && dialog.opened)
                dialog.close()
        }
    }
}
