import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// An event this version cannot take part in: its title and the call to update.
Panel {
    id: card

    property var payload

    objectName: "events-unsupported"
    Heading {
        Layout.fillWidth: true
        text: card.payload.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.updateToTakePart
    }
}
