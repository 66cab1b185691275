import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// The one-time question of a signed-in account on a device with data from before accounts: keep
// that data for this account, or start a new local space.
Item {
    id: choice
    objectName: "legacy-choice"

    property string email

    signal chosen(bool legacy)

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        spacing: 16

        Heading {
            text: "本机已有资料"
        }

        Note {
            text: "这台设备上已有登录前的资料。要把它归入 " + choice.email + "，还是为这个账号新建本机空间？"
        }

        ActionButton {
            objectName: "legacy-choice-keep"
            Layout.fillWidth: true
            outlined: true
            enabled: choice.enabled
            text: "归入此账号"
            onClicked: choice.chosen(true)
        }

        ActionButton {
            objectName: "legacy-choice-new"
            Layout.fillWidth: true
            outlined: true
            enabled: choice.enabled
            text: "新建本机空间"
            onClicked: choice.chosen(false)
        }
    }
}
