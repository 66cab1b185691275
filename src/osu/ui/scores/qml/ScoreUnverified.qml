import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Scores

// The note that the opened score's artwork could not be checked, with its retry.
// `payload` is { note, retry }.
ColumnLayout {
    id: root

    property var payload: ({})
    property ScoresController screen

    spacing: 4

    Note {
        Layout.fillWidth: true
        text: root.payload.note
    }
    PushButton {
        objectName: "osu-score-retry-artwork"
        variant: "text"
        text: root.payload.retry
        onClicked: root.screen.retrySelectedArtwork()
    }
}
