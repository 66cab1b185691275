pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// How the recommendations of the last 30 days went: recommended, improved and reached.
Panel {
    id: progress

    required property var payload

    objectName: "recommendation-progress"
    Heading {
        text: ScoresTexts.recommendationProgress
    }
    Note {
        text: ScoresTexts.last30Days
    }
    RowLayout {
        Layout.fillWidth: true
        Repeater {
            model: [progress.payload.recommended, progress.payload.improved, progress.payload.reached]
            Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                color: Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }
    Repeater {
        model: progress.payload.lines
        Note {
            required property string modelData
            text: modelData
        }
    }
    Note {
        text: ScoresTexts.notUpdatedNotFailed
    }
}
