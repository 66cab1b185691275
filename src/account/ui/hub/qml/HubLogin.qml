import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The login state while the app has no sign-in screens of its own: the product, what an account
// adds, and the way on without one.
Item {
    id: login
    objectName: "hub-login"

    /// The account root's flow.
    property var flow

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        spacing: 16

        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: "Scorvane"
        }

        Note {
            horizontalAlignment: Text.AlignHCenter
            text: "登录后可在多台设备间同步资料；不登录也可以使用本机资料。"
        }

        ActionButton {
            objectName: "hub-login-skip"
            Layout.alignment: Qt.AlignHCenter
            outlined: true
            text: "暂不登录"
            onClicked: login.flow.skip()
        }
    }
}
