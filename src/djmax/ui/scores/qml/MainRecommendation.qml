import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// The main recommendation's record card.
ColumnLayout {
    id: pick

    required property ScoresSession session
    required property var payload

    spacing: 8
    Heading {
        text: ScoresTexts.mainRecommendation
    }
    RecordCard {
        objectName: "recommendation-main"
        Layout.fillWidth: true
        record: pick.payload.record
        song: pick.payload.song
        note: pick.payload.detail
        onClicked: pick.session.open(pick.payload.record)
    }
}
