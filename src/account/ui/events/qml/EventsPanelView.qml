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
    readonly property EventsPanelController controller: panelController

    objectName: "events-panel"
    spacing: 12

    EventsPanelController {
        id: panelController
        room: view.room
    }

    Repeater {
        model: panelController.items
        EventsRow {
            Layout.fillWidth: true
            controller: panelController
            room: view.room
        }
    }

    ModalDialog {
        id: dialog
        objectName: "events-lock-dialog"
        title: EventsPageTexts.lockTitle
        onDismissed: panelController.dismissConfirm()

        Text {
            objectName: "events-lock-summary"
            Layout.fillWidth: true
            text: panelController.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: view.Theme.palette.text
            font.pixelSize: 14
        }

        buttons: [
            PushButton {
                objectName: "events-lock-back"
                text: EventsPageTexts.lockBack
                onClicked: panelController.dismissConfirm()
            },
            PushButton {
                objectName: "events-lock-confirm"
                text: EventsPageTexts.lockConfirm
                enabled: !panelController.busy
                onClicked: panelController.confirmLock()
            }
        ]
    }

    Connections {
        target: panelController
        function onStateChanged() {
            if (panelController.confirmOpen && !dialog.opened)
                dialog.open()
            else if (!panelController.confirmOpen && dialog.opened)
                dialog.close()
        }
    }
}
