pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The usage and privacy notice: a text button and the dialog of six paragraphs it opens; nothing else.
AccountButton {
    id: root

    property bool showNotice: false

    objectName: "privacy-notice-button"
    text: SignInTexts.privacyNotice
    onClicked: showNotice = true

    AccountDialog {
        objectName: "privacy-notice-dialog"
        shown: root.showNotice
        title: SignInTexts.privacyNotice
        confirmText: SignInTexts.acknowledge
        onConfirmed: root.showNotice = false
        onDismissed: root.showNotice = false

        Repeater {
            model: SignInTexts.privacyParagraphs

            Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }
}
