import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The photo submission of the current round: chart, note, the picked photos, the upload's progress
// and failure, and submit or retry with the cancel of an unfinished upload.
Panel {
    id: card

    property var payload
    property EventsPanelController controller

    objectName: "events-photos"

    Heading {
        text: EventsPageTexts.photoHeading
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.photoHint
    }
    Note {
        text: EventsPageTexts.photoChartLabel
    }
    InputArea {
        objectName: "events-photo-chart"
        Layout.fillWidth: true
        text: card.payload.chart
        enabled: card.payload.enabled
        onTextChanged: if (text !== card.payload.chart) card.controller.setPhotoChart(text)
    }
    Note {
        text: EventsPageTexts.photoNoteLabel
    }
    InputArea {
        objectName: "events-photo-note"
        Layout.fillWidth: true
        text: card.payload.note
        enabled: card.payload.enabled
        onTextChanged: if (text !== card.payload.note) card.controller.setPhotoNote(text)
    }
    EventPhotoGrid {
        objectName: "events-photo-grid"
        Layout.fillWidth: true
        photos: card.payload.photos
        label: card.payload.addLabel
        enabled: card.payload.enabled
        onAddPhoto: card.controller.pickPhotos()
    }
    EventInset {
        id: progressInset
        objectName: "events-photo-progress"
        visible: card.payload.progress !== undefined
        readonly property var progress: card.payload.progress || ({})

        Text {
            Layout.fillWidth: true
            text: progressInset.progress.stage || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: card.Theme.palette.text
            font.pixelSize: 14
        }
        Note {
            Layout.fillWidth: true
            visible: text !== ""
            text: progressInset.progress.detail || ""
        }
        ProgressLine {
            objectName: "events-photo-bar"
            Layout.fillWidth: true
            visible: progressInset.progress.bar === true || progressInset.progress.indeterminate === true
            indeterminate: progressInset.progress.indeterminate === true
            value: progressInset.progress.fraction || 0
        }
        Note {
            Layout.fillWidth: true
            visible: progressInset.progress.bar === true
            text: progressInset.progress.amount || ""
        }
        Note {
            Layout.fillWidth: true
            visible: text !== ""
            text: progressInset.progress.rate || ""
        }
    }
    EventFormError {
        objectName: "events-photo-error"
        Layout.fillWidth: true
        visible: card.payload.error !== ""
        text: card.payload.error
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.savedNote
        text: EventsPageTexts.photoSavedNote
    }
    EventPrimaryButton {
        objectName: "events-photo-submit"
        text: card.payload.submitLabel
        enabled: card.payload.submitEnabled
        onClicked: card.controller.submitPhotos()
    }
    PushButton {
        objectName: "events-photo-cancel"
        Layout.alignment: Qt.AlignHCenter
        visible: card.payload.cancelShown
        enabled: card.payload.cancelEnabled
        text: EventsPageTexts.photoCancelUpload
        onClicked: card.controller.cancelUpload()
    }
}
