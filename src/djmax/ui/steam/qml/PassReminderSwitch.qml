import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The CLEAR PASS page's reminder row: its label and the switch, which follows the controller's
// answer after every toggle, and below them why the switch could not turn on.
ColumnLayout {
    id: root
    spacing: 4

    PassReminderSwitchController {
        id: controller
        services: PassReminderUi
        lifecycleState: AppLifecycle.state
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: SteamTexts.passReminder
            color: root.Theme.palette.text
            font.pixelSize: TypeScale.body
            textFormat: Text.PlainText
        }

        ToggleSwitch {
            id: toggle
            objectName: "pass-reminder-switch"
            Accessible.name: SteamTexts.passReminder
            checked: controller.checked
            onToggled: controller.toggle(checked)

            Connections {
                target: controller
                function onCheckedChanged() {
                    toggle.checked = controller.checked
                }
            }
        }
    }

    Note {
        objectName: "pass-reminder-note"
        visible: text.length > 0
        text: controller.note
    }
}
