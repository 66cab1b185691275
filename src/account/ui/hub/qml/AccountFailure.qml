import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// A failure panel of the account area: its text and a retry, centred in the window.
Item {
    id: panel
    objectName: "account-failure"

    property string text

    signal retry()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        Text {
            objectName: "account-failure-text"
            Layout.alignment: Qt.AlignHCenter
            text: panel.text
            textFormat: Text.PlainText
            color: panel.Theme.palette.text
            font.pixelSize: TypeScale.body
        }

        ActionButton {
            objectName: "account-failure-retry"
            Layout.alignment: Qt.AlignHCenter
            text: HubTexts.retry
            onClicked: panel.retry()
        }
    }
}
