import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The growth route's panel: the DJ POWER conversion score now, since the first query, and its curve.
Panel {
    id: panel

    required property var payload

    objectName: "growth-panel"
    Heading {
        text: ScoresTexts.djPowerScore
    }
    RowLayout {
        objectName: "growth-summary"
        visible: panel.payload.summary !== undefined && panel.payload.summary !== null
        Layout.fillWidth: true
        spacing: 8
        StatTile {
            objectName: "growth-current"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.current
            value: panel.payload.summary ? panel.payload.summary.current : ""
        }
        StatTile {
            objectName: "growth-change"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.sinceFirst
            value: panel.payload.summary ? panel.payload.summary.change : ""
            color: !panel.payload.summary || panel.payload.summary.tone === "default" ? undefined
                : panel.payload.summary.tone === "up" ? Theme.palette.ink
                : Theme.palette.dark ? "#FFB4AB" : "#BA1A1A"
        }
        StatTile {
            objectName: "growth-queries"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.queries
            value: panel.payload.summary ? panel.payload.summary.queries : ""
        }
    }
    Curve {
        Layout.fillWidth: true
        points: panel.payload.points
        unit: ScoresTexts.scoreUnit
    }
}
