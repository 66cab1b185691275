import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The QQ group verification: copy the command, send it in the group, type the QQ number and the
// code the bot sent, then bind.
Panel {
    id: card

    property var payload
    property EventsPanelController controller

    objectName: "events-verify"

    Heading {
        text: "验证活动 QQ"
    }
    Note {
        Layout.fillWidth: true
        text: "仅限活动 QQ 群成员验证。请在群内发送下方指令，Bot 会私发一个 5 分钟内有效的验证码。"
    }
    EventStep {
        number: 1
        title: "复制验证码指令"

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: command.implicitHeight + 20
            radius: 10
            color: Design.withAlpha(card.Theme.palette.line, 0.45)
            Text {
                id: command
                objectName: "events-verify-command"
                x: 12
                y: 10
                width: parent.width - 24
                text: card.payload.command
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: card.Theme.palette.text
                font.pixelSize: 14
                font.family: "monospace"
            }
        }
        PushButton {
            objectName: "events-verify-copy"
            variant: "outlined"
            iconName: "outlined/content_copy"
            text: "复制验证码指令"
            onClicked: card.controller.copyCommand()
        }
    }
    EventStep {
        number: 2
        title: "在所在群发送，等待Bot私发验证码"
    }
    EventStep {
        number: 3
        title: "填写本人QQ号和验证码"

        Note {
            text: "本人QQ号"
        }
        InputField {
            objectName: "events-verify-qq"
            Layout.fillWidth: true
            text: card.payload.qq
            inputMethodHints: Qt.ImhDigitsOnly
            placeholderText: "本人QQ号"
            onTextEdited: {
                card.controller.setQq(text)
                if (text !== card.payload.qq)
                    text = card.payload.qq
            }
        }
        Note {
            text: "Bot私发的验证码"
        }
        InputField {
            objectName: "events-verify-code"
            Layout.fillWidth: true
            text: card.payload.code
            placeholderText: "Bot私发的验证码"
            onTextEdited: {
                card.controller.setCode(text)
                if (text !== card.payload.code)
                    text = card.payload.code
            }
        }
    }
    EventPrimaryButton {
        objectName: "events-verify-submit"
        text: "验证并绑定"
        enabled: card.payload.submitEnabled
        onClicked: card.controller.verify()
    }
}
