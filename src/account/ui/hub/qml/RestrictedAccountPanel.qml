pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// Shown in place of a game module that the signed-in account may not use: the other modules it
// may open, a re-read of its switches, and the account panel below.
Flickable {
    id: panel
    objectName: "restricted-panel"

    /// The refused module's game id.
    property alias gameId: controller.gameId
    /// The games the host has rooms for.
    property alias hostRooms: controller.rooms
    /// The signed-in account panel at the end.
    property Component accountPanel: null

    signal open(string gameId)

    contentHeight: column.implicitHeight + 40
    clip: true

    RestrictedPanelController {
        id: controller
    }

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: panel.width - 40
        spacing: 16

        Heading {
            objectName: "restricted-heading"
            Layout.fillWidth: true
            text: controller.heading
            wrapMode: Text.Wrap
        }

        Note {
            text: HubTexts.restrictedNote
        }

        Repeater {
            model: controller.alternatives
            delegate: ActionButton {
                required property var modelData
                objectName: "restricted-open-" + modelData.id
                Layout.fillWidth: true
                outlined: true
                text: modelData.label
                onClicked: panel.open(modelData.id)
            }
        }

        ActionButton {
            objectName: "restricted-refresh"
            Layout.fillWidth: true
            outlined: true
            enabled: controller.refreshEnabled
            opacity: enabled ? 1 : 0.5
            text: controller.refreshLabel
            onClicked: controller.refresh()
        }

        Note {
            objectName: "restricted-message"
            visible: controller.message !== ""
            text: controller.message
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: panel.accountPanel
        }
    }
}
