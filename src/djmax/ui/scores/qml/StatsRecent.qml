import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One of the latest records, with when it was updated.
ColumnLayout {
    id: recent

    required property ScoresSession session
    required property var payload

    spacing: 0
    RecordCard {
        objectName: "stats-record"
        Layout.fillWidth: true
        record: recent.payload.record
        song: recent.payload.song
        onClicked: recent.session.openFromStats(recent.payload.record, recent.payload.song)
    }
    Note {
        Layout.margins: 5
        text: recent.payload.updated
    }
}
