import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// A page that needs an account, shown to the guest: what it is for and the way to the sign-in,
// after which the rooms come back to the page.
ColumnLayout {
    id: prompt
    objectName: "login-required"

    property alias game: controller.game
    property alias page: controller.page

    spacing: 12

    LoginRequiredController {
        id: controller
    }

    Heading {
        Layout.fillWidth: true
        text: "需要登录"
    }

    Note {
        Layout.fillWidth: true
        text: "登录账号后可在此修改密码、导出资料或注销账号；不登录也可以继续使用本机资料。"
    }

    ActionButton {
        objectName: "login-required-button"
        outlined: true
        text: "登录"
        onClicked: controller.login()
    }
}
