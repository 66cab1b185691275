import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The selected event's header: title, state and countdown, the status line, the key times, the
// track rule, the tracks and the rules.
Panel {
    id: card

    property var payload

    signal toggleRules()

    objectName: "events-overview"

    Heading {
        Layout.fillWidth: true
        text: card.payload.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        EventBadge {
            objectName: "events-overview-badge"
            text: card.payload.badge
            tone: card.payload.tone
        }
        Note {
            objectName: "events-countdown"
            Layout.fillWidth: true
            visible: card.payload.countdown !== ""
            text: card.payload.countdown
        }
    }
    Note {
        objectName: "events-status"
        Layout.fillWidth: true
        visible: card.payload.status !== ""
        text: card.payload.status
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        StatTile {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            label: EventsPageTexts.submitEnds
            value: card.payload.submitEnds
            detail: card.payload.starts
        }
        StatTile {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            label: EventsPageTexts.reviewEnds
            value: card.payload.reviewEnds
        }
    }
    Note {
        Layout.fillWidth: true
        text: card.payload.rule
    }
    Text {
        visible: card.payload.tracks.length > 0
        text: EventsPageTexts.tracksHeading
        color: card.Theme.palette.text
        font.weight: Font.DemiBold
        font.pixelSize: 14
    }
    Repeater {
        model: card.payload.tracks
        EventTrackRow {
            required property var modelData
            title: modelData.title
            description: modelData.description
            stateKey: modelData.key
        }
    }
    EventRules {
        open: card.payload.rulesOpen
        body: card.payload.rules
        onToggle: card.toggleRules()
    }
}
