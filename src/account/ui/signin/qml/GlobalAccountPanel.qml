import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// What a signed-in user sees of the account: the host's header (given the address), the card of
// the automatic game-data backup, the security page and the sign-out confirmation.
ColumnLayout {
    id: root

    property alias userId: panel.userId
    property Component header
    readonly property AccountPanelController controller: panel

    spacing: 12

    AccountPanelController {
        id: panel
    }

    Loader {
        Layout.fillWidth: true
        active: root.header !== null
        sourceComponent: root.header
        property string email: panel.email
    }

    BackupCard {
        Layout.fillWidth: true
        userId: panel.userId
    }

    AccountSafety {
        objectName: "account-safety"
        userId: panel.userId
        logoutEnabled: !panel.signingOut
        onLogout: panel.requestLogout()
    }

    AccountDialog {
        objectName: "logout-dialog"
        shown: panel.confirmLogout
        title: SignInTexts.signOutQuestion
        confirmText: panel.signingOut ? SignInTexts.signingOut : SignInTexts.signOutAction
        dismissText: SignInTexts.cancel
        confirmEnabled: !panel.signingOut
        dismissEnabled: !panel.signingOut
        onConfirmed: panel.logout()
        onDismissed: panel.dismissLogout()

        Note {
            text: SignInTexts.signOutNote
        }
    }
}
