import QtQuick
import QtQuick.Controls.Basic
import Scorvane.Design
import Scorvane.Account.SignIn

// The account area's placeholder while the hub waits: a spinning indicator in the primary
// colour and one line below it, centred on the palette's background.
Rectangle {
    id: root

    property string label: SignInTexts.loading

    color: Theme.palette.bg

    Column {
        anchors.centerIn: parent
        spacing: 16

        BusyIndicator {
            objectName: "account-loading-indicator"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            palette.dark: root.Theme.palette.dark ? root.Theme.palette.accent : root.Theme.palette.ink
        }

        Text {
            objectName: "account-loading-label"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textFormat: Text.PlainText
            color: root.Theme.palette.muted
            font.pixelSize: TypeScale.body
        }
    }
}
