import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// After a sign-in, whether the data already on this device becomes the account's: it only asks,
// and hands the answer (true: adopt into the signed-in account) to its host.
Rectangle {
    id: root

    property string email
    property bool choicesEnabled: true

    signal chosen(bool adopt)

    color: Theme.palette.bg

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 24
        spacing: 0

        Text {
            objectName: "legacy-title"
            Layout.fillWidth: true
            text: SignInTexts.localDataFound
            textFormat: Text.PlainText
            color: root.Theme.palette.ink
            font.pixelSize: 25
            font.bold: true
        }

        Note {
            objectName: "legacy-question"
            Layout.topMargin: 12
            text: SignInTexts.adoptQuestion(root.email)
        }

        AccountButton {
            objectName: "legacy-adopt"
            Layout.topMargin: 20
            Layout.fillWidth: true
            implicitHeight: 48
            kind: "filled"
            enabled: root.choicesEnabled
            text: SignInTexts.adoptData
            onClicked: root.chosen(true)
        }

        AccountButton {
            objectName: "legacy-fresh"
            Layout.topMargin: 8
            Layout.fillWidth: true
            implicitHeight: 48
            kind: "outlined"
            enabled: root.choicesEnabled
            text: SignInTexts.startFresh
            onClicked: root.chosen(false)
        }
    }
}
