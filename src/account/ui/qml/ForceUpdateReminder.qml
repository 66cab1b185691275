import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The bar that stays once the user went on past the force announcement, to see it again.
Rectangle {
    id: root

    property ForceAnnouncementController controller

    objectName: "force-update-reminder"
    implicitHeight: reminder.implicitHeight + 16
    color: root.Theme.palette.panel

    RowLayout {
        id: reminder
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8

        Note {
            Layout.alignment: Qt.AlignVCenter
            text: AccountTexts.updateRequired
        }

        ActionButton {
            objectName: "force-update-show"
            text: AccountTexts.view
            onClicked: root.controller.showAgain()
        }
    }
}
