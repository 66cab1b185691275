import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The statistics' coverage card: recorded and missing charts, max combos and perfect scores.
Panel {
    id: coverage

    required property var payload

    objectName: "stats-coverage-card"
    Heading {
        text: coverage.payload.heading
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        StatTile {
            objectName: "stats:coverage"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.coverage
            value: coverage.payload.coverage
            detail: coverage.payload.coverageCaption
        }
        StatTile {
            objectName: "stats:missing"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.unrecorded
            value: coverage.payload.missing
            detail: ScoresTexts.currentCharts
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        StatTile {
            objectName: "stats:maxCombo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: ScoresTexts.maxCombo
            value: coverage.payload.maxCombo
        }
        StatTile {
            objectName: "stats:perfect"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "100%"
            value: coverage.payload.perfect
        }
    }
    Note {
        text: coverage.payload.note
    }
    Note {
        visible: coverage.payload.cacheNote !== undefined && coverage.payload.cacheNote !== null
        text: coverage.payload.cacheNote || ""
    }
}
