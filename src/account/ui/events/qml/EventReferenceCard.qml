import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The local DJ POWER reference against the round's target, and the refresh of the records.
Panel {
    id: card

    property var payload

    signal refresh()

    objectName: "events-reference"

    Heading {
        text: EventsPageTexts.referenceHeading
    }
    Note {
        visible: card.payload.player !== undefined
        text: card.payload.player || ""
    }
    Note {
        visible: card.payload.taken !== undefined
        text: card.payload.taken || ""
    }
    RowLayout {
        Layout.fillWidth: true
        visible: card.payload.tiles !== undefined
        spacing: 8
        Repeater {
            model: card.payload.tiles || []
            StatTile {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: modelData.label
                value: modelData.value
                color: modelData.good ? EventTones.color(1, card.Theme.palette) : undefined
            }
        }
    }
    ProgressLine {
        objectName: "events-reference-bar"
        Layout.fillWidth: true
        implicitHeight: 6
        visible: card.payload.progress !== undefined
        value: card.payload.progress || 0
        barColor: card.payload.reached ? EventTones.color(1, card.Theme.palette) : card.Theme.palette.ink
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.distance !== undefined
        text: card.payload.distance || ""
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.classLine !== undefined
        text: card.payload.classLine || ""
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.hint !== undefined
        text: card.payload.hint || ""
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.referenceHint
    }
    PushButton {
        objectName: "events-reference-refresh"
        variant: "outlined"
        iconName: "outlined/refresh"
        text: EventsPageTexts.referenceRefresh
        enabled: card.payload.refreshEnabled
        onClicked: card.refresh()
    }
}
