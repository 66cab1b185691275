import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The player's score on the chart: the rate counting up, the power and the achievement emblem, or
// why there is none.
Panel {
    id: root

    // {hasRecord, rate, countKey, rateText, power, badge, footer, note}
    required property var payload

    objectName: "detail-score"
    Note { text: LibraryTexts.playerScores }
    RowLayout {
        visible: root.payload.hasRecord
        Layout.fillWidth: true
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            ScoreCountUp {
                rate: root.payload.rate
                countKey: root.payload.countKey
                finalText: root.payload.rateText
            }
            Note { objectName: "detail-power"; text: root.payload.power }
        }
        AchievementBadge {
            visible: root.payload.badge.length > 0
            perfect: root.payload.badge === "pp"
        }
    }
    Note { objectName: "detail-score-footer"; visible: root.payload.hasRecord; text: root.payload.footer }
    Note { objectName: "detail-score-note"; visible: !root.payload.hasRecord; text: root.payload.note }
}
