import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The call to sign in before an event's records show.
Panel {
    id: card

    property var payload

    objectName: "events-signin"
    Heading {
        Layout.fillWidth: true
        text: card.payload.heading
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.signInForRecords
    }
    LoginRequired {
        Layout.fillWidth: true
        game: card.payload.game
        page: "events"
    }
}
