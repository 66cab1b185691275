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
        text: EventsPageTexts.verifyHeading
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.verifyHint
    }
    EventStep {
        number: 1
        title: EventsPageTexts.copyCommand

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
            text: EventsPageTexts.copyCommand
            onClicked: card.controller.copyCommand()
        }
    }
    EventStep {
        number: 2
        title: EventsPageTexts.sendStep
    }
    EventStep {
        number: 3
        title: EventsPageTexts.fillStep

        Note {
            text: EventsPageTexts.ownQq
        }
        InputField {
            objectName: "events-verify-qq"
            Layout.fillWidth: true
            text: card.payload.qq
            inputMethodHints: Qt.ImhDigitsOnly
            placeholderText: EventsPageTexts.ownQq
            onTextEdited: {
                card.controller.setQq(text)
                if (text !== card.payload.qq)
                    text = card.payload.qq
            }
        }
        Note {
            text: EventsPageTexts.botCode
        }
        InputField {
            objectName: "events-verify-code"
            Layout.fillWidth: true
            text: card.payload.code
            placeholderText: EventsPageTexts.botCode
            onTextEdited: {
                card.controller.setCode(text)
                if (text !== card.payload.code)
                    text = card.payload.code
            }
        }
    }
    EventPrimaryButton {
        objectName: "events-verify-submit"
        text: EventsPageTexts.verifySubmit
        enabled: card.payload.submitEnabled
        onClicked: card.controller.verify()
    }
}
