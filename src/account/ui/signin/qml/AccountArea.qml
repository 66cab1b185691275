import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The account area in its silver theme: the loading screen while the stored session is checked,
// the sign-in screen while nobody is signed in, and the account panel once someone is. `guest`
// turns true when a signed-out user takes the guest entry.
AccountTheme {
    id: root

    property bool guest: false

    AccountStateController {
        id: account
    }

    AccountLoading {
        anchors.fill: parent
        visible: account.checking
    }

    Loader {
        objectName: "account-area-sign-in"
        anchors.fill: parent
        active: !account.checking && !account.signedIn
        sourceComponent: LoginScreen {
            onGuest: root.guest = true
        }
    }

    Flickable {
        objectName: "account-area-panel"
        anchors.fill: parent
        visible: !account.checking && account.signedIn
        contentHeight: panel.implicitHeight + 48

        Loader {
            id: panel
            x: 24
            y: 24
            width: parent.width - 48
            active: account.signedIn
            sourceComponent: GlobalAccountPanel {
                userId: account.userId
                header: Component {
                    Text {
                        text: account.email
                        textFormat: Text.PlainText
                        color: root.Theme.palette.ink
                        font.pixelSize: TypeScale.title
                        font.bold: true
                    }
                }
            }
        }
    }
}
