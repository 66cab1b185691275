pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The bot's reward queue: each operation's change, its detail and its state.
Panel {
    id: card

    property var payload

    objectName: "events-operations"

    Heading {
        text: EventsPageTexts.operationsHeading
    }
    Repeater {
        model: card.payload.rows
        ColumnLayout {
            id: operation
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                visible: operation.index > 0
                color: Design.withAlpha(card.Theme.palette.line, 0.6)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: operation.modelData.change
                        color: EventTones.color(operation.modelData.tone, card.Theme.palette)
                        font.bold: true
                        font.pixelSize: 14
                    }
                    Note {
                        Layout.fillWidth: true
                        visible: operation.modelData.detail !== ""
                        text: operation.modelData.detail
                    }
                }
                EventBadge {
                    text: operation.modelData.badge
                    tone: operation.modelData.badgeTone
                }
            }
        }
    }
}
