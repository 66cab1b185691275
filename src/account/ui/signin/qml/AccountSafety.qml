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
        text: "账号安全"
    }

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            objectName: "safety-password"
            first: true
            title: "修改密码"
            icon: "outlined/lock"
            enabled: !page.busy
            onClicked: page.open("password")
        }
        MenuRow {
            objectName: "safety-export"
            title: "导出我的数据"
            icon: "outlined/download"
            enabled: !page.busy && !page.exportPending
            onClicked: page.open("export")
        }
        MenuRow {
            objectName: "safety-logout"
            title: "退出登录"
            icon: "outlined/logout"
            enabled: !page.busy && page.logoutEnabled
            onClicked: root.logout()
        }
        MenuRow {
            objectName: "safety-delete"
            title: "注销 tarn Wick 账号"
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
        dismissText: "取消"
        confirmEnabled: page.confirmEnabled
        dismissEnabled: !page.busy
        onConfirmed: page.confirm()
        onDismissed: page.cancel()
        initialFocus: currentField.input

        Note {
            visible: page.action === "password"
            text: "成功后全部设备需要重新登录。"
        }
        Note {
            visible: page.action === "delete"
            text: "在线账号将立即停用并清理相关记录。加密备份最长保留14天；注销无法撤回。"
        }
        AccountField {
            id: currentField
            objectName: "safety-current"
            label: "当前密码"
            secret: true
            editable: !page.busy
            text: page.currentPassword
            onEdited: text => page.currentPassword = text
        }
        AccountField {
            objectName: "safety-new"
            visible: page.action === "password"
            label: "新密码（8—128位）"
            secret: true
            editable: !page.busy
            text: page.newPassword
            onEdited: text => page.newPassword = text
        }
        AccountField {
            objectName: "safety-repeat"
            visible: page.action === "password"
            label: "再次输入新密码"
            secret: true
            editable: !page.busy
            text: page.repeatPassword
            error: page.repeatMismatch ? " " : ""
            onEdited: text => page.repeatPassword = text
        }
        AccountField {
            objectName: "safety-confirmation"
            visible: page.action === "delete"
            label: "输入 DELETE 确认"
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
