pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// One photo submission of the user: its review state, chart and note, when it was made, the
// reviewer's note, the photos the service holds, and the withdrawal of an unfinished upload.
Panel {
    id: card

    property var payload
    property EventsPanelController controller
    property EventsRoom room

    objectName: "events-submission"

    EventBadge {
        objectName: "events-submission-badge"
        text: card.payload.badge
        tone: card.payload.tone
    }
    Text {
        Layout.fillWidth: true
        visible: card.payload.chart !== ""
        text: card.payload.chart
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: card.Theme.palette.text
        font.weight: Font.DemiBold
        font.pixelSize: 14
    }
    Text {
        Layout.fillWidth: true
        visible: card.payload.note !== ""
        text: card.payload.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: card.Theme.palette.text
        font.pixelSize: 14
    }
    Note {
        Layout.fillWidth: true
        text: card.payload.time
    }
    EventInset {
        objectName: "events-submission-review"
        visible: card.payload.review !== ""
        tone: card.payload.tone
        Note {
            Layout.fillWidth: true
            text: card.payload.review
        }
    }
    Flow {
        Layout.fillWidth: true
        visible: card.payload.photos.length > 0
        spacing: 8
        Repeater {
            model: card.payload.photos
            EventThumbnail {
                required property string modelData
                objectName: "events-submission-photo"
                room: card.room
                photoId: modelData
                width: ready ? 96 : 0
                height: ready ? 96 : 0
                Accessible.name: EventsPageTexts.submittedPhotos
            }
        }
    }
    PushButton {
        objectName: "events-submission-cancel"
        visible: card.payload.cancelShown
        enabled: card.payload.cancelEnabled
        text: EventsPageTexts.withdrawUpload
        onClicked: card.controller.withdrawSubmission(card.payload.id)
    }
}
