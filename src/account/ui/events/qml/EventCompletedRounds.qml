pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The rounds of the event the user has finished, one checked line each.
Panel {
    id: card

    property var payload

    objectName: "events-completed"
    Heading {
        text: EventsPageTexts.finishedRounds
    }
    Repeater {
        model: card.payload.rounds
        RowLayout {
            id: round
            required property string modelData
            Layout.fillWidth: true
            spacing: 8
            SvgIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "outlined/check_circle"
                color: EventTones.color(1, card.Theme.palette)
            }
            Note {
                Layout.fillWidth: true
                text: round.modelData
            }
        }
    }
}
