import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The account security page: password change, data export, sign-out and deletion, each but the
// sign-out confirmed in a dialog that stays up while its request runs and says why one failed; a
// progress bar and the page's message below the menu.
ColumnLayout {
    id: root

    property alias userId: page.userId
    property alias logoutEnabled: page.logoutEnabled
    readonly property AccountSafetyController controller: page

    signal logout()

    spacing: 12
    Layout.fillWidth: true

    AccountSafetyController {
        id: page
    }

    Note {
        text: SignInTexts.accountSafety
    }

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            objectName: "safety-password"
            first: true
            title: SignInTexts.changePassword
            icon: "outlined/lock"
            enabled: !page.busy
            onClicked: page.open("password")
        }
        MenuRow {
            objectName: "safety-export"
            title: SignInTexts.exportData
            icon: "outlined/download"
            enabled: !page.busy && !page.exportPending
            onClicked: page.open("export")
        }
        MenuRow {
            objectName: "safety-logout"
            title: SignInTexts.signOut
            icon: "outlined/logout"
            enabled: !page.busy && page.logoutEnabled
            onClicked: root.logout()
        }
        MenuRow {
            objectName: "safety-delete"
            title: SignInTexts.deleteAccount
            icon: "outlined/person_remove"
            tint: root.Theme.palette.error
            enabled: !page.busy
            onClicked: page.open("delete")
        }
    }

    ProgressBar {
        objectName: "safety-progress"
        visible: page.busy
        indeterminate: true
        Layout.fillWidth: true
    }

    Note {
        objectName: "safety-message"
        visible: page.message.length > 0
        text: page.message
    }

    AccountDialog {
        objectName: "safety-dialog"
        shown: page.action.length > 0
        title: page.dialogTitle
        confirmText: page.confirmText
        dismissText: SignInTexts.cancel
        confirmEnabled: page.confirmEnabled
        dismissEnabled: !page.busy
        onConfirmed: page.confirm()
        onDismissed: page.cancel()
        initialFocus: currentField.input

        Note {
            visible: page.action === "password"
            text: SignInTexts.changePasswordNote
        }
        Note {
            visible: page.action === "delete"
            text: SignInTexts.deleteAccountNote
        }
        AccountField {
            id: currentField
            objectName: "safety-current"
            label: SignInTexts.currentPassword
            secret: true
            editable: !page.busy
            text: page.currentPassword
            onEdited: text => page.currentPassword = text
        }
        AccountField {
            objectName: "safety-new"
            visible: page.action === "password"
            label: SignInTexts.newPassword
            secret: true
            editable: !page.busy
            text: page.newPassword
            onEdited: text => page.newPassword = text
        }
        AccountField {
            objectName: "safety-repeat"
            visible: page.action === "password"
            label: SignInTexts.repeatNewPassword
            secret: true
            editable: !page.busy
            text: page.repeatPassword
            error: page.repeatMismatch ? " " : ""
            onEdited: text => page.repeatPassword = text
        }
        AccountField {
            objectName: "safety-confirmation"
            visible: page.action === "delete"
            label: SignInTexts.typeDelete
            editable: !page.busy
            text: page.deleteConfirmation
            onEdited: text => page.deleteConfirmation = text
        }
        ProgressBar {
            objectName: "safety-dialog-progress"
            visible: page.busy
            indeterminate: true
            Layout.fillWidth: true
        }
        Text {
            objectName: "safety-dialog-message"
            visible: page.dialogMessage.length > 0
            Layout.fillWidth: true
            text: page.dialogMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.Theme.palette.error
            font.pixelSize: TypeScale.body
        }
    }
}
