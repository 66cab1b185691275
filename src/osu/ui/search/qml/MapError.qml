import QtQuick
import Scorvane.Design
import Scorvane.Osu.Search

// Why the set's full data did not load, with a retry. `payload` is { text, retry }.
Panel {
    id: root

    property var payload: ({})
    property SearchController screen

    Note {
        objectName: "osu-map-error-text"
        text: root.payload.text
    }
    PushButton {
        objectName: "osu-map-retry"
        variant: "text"
        text: root.payload.retry
        onClicked: root.screen.retryDetail()
    }
}
