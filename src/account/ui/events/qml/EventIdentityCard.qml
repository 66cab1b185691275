import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The participant's identity: the verified QQ, the fixed key mode, and the locked round or where
// the participation stands.
Panel {
    id: card

    property var payload

    objectName: "events-identity"

    Heading {
        text: EventsPageTexts.identityHeading
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        EventBadge {
            text: card.payload.qq
            tone: 1
            icon: "outlined/verified"
        }
        EventBadge {
            visible: card.payload.button !== undefined
            text: card.payload.button !== undefined ? card.payload.button : ""
            tone: 0
            tint: card.payload.buttonColor !== undefined ? card.payload.buttonColor : "transparent"
        }
    }
    EventInset {
        visible: card.payload.locked !== undefined
        RowLayout {
            spacing: 6
            SvgIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "outlined/lock"
                color: card.Theme.palette.ink
            }
            Text {
                text: card.payload.locked !== undefined ? card.payload.locked : ""
                color: card.Theme.palette.ink
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "events-identity-goal"
            Layout.fillWidth: true
            text: card.payload.goal !== undefined ? card.payload.goal : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: card.Theme.palette.text
            font.pixelSize: 16
            font.bold: true
        }
        EventTrackDescription {
            visible: (card.payload.description || "") !== ""
            text: card.payload.description || ""
            stateKey: card.payload.descriptionKey || ""
        }
        Note {
            Layout.fillWidth: true
            visible: (card.payload.notes || "") !== ""
            text: card.payload.notes || ""
        }
    }
    Note {
        objectName: "events-identity-note"
        Layout.fillWidth: true
        text: card.payload.note
    }
}
