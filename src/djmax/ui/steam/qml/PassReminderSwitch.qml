import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The CLEAR PASS page's reminder row: its label and the switch, which follows the controller's
// answer after every toggle.
RowLayout {
    id: root
    spacing: 12

    PassReminderSwitchController {
        id: controller
        services: PassReminderUi
        lifecycleState: AppLifecycle.state
    }

    Text {
        Layout.fillWidth: true
        text: controller.label
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
        textFormat: Text.PlainText
    }

    ToggleSwitch {
        id: toggle
        objectName: "pass-reminder-switch"
        Accessible.name: controller.label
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
