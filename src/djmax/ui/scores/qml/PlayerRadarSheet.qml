pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// How the player radar is computed: each axis's figures, the method, and where the data comes from,
// in a bottom sheet that its owner opens and closes. The user's dismissal and its close button both ask
// the owner to close it.
Sheet {
    id: root

    required property var card

    signal dismiss()

    bottomPadding: 32
    spacing: 10
    onDismissed: root.dismiss()

    Heading {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: root.card.sheetHeading || ""
    }
    Note {
        objectName: "player-radar-sheet-counts"
        text: root.card.sheetCounts || ""
    }
    Repeater {
        model: root.card.axes || []
        ColumnLayout {
            id: axisRow
            required property var modelData
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "player-radar-sheet-axis"
                    Layout.fillWidth: true
                    text: axisRow.modelData.label
                    textFormat: Text.PlainText
                    color: root.Theme.palette.dark ? axisRow.modelData.dark : axisRow.modelData.light
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.preferredWidth: 64
                    horizontalAlignment: Text.AlignRight
                    text: axisRow.modelData.valueText
                    textFormat: Text.PlainText
                    color: root.Theme.palette.ink
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                }
            }
            Note {
                text: axisRow.modelData.raw
            }
        }
    }
    Note {
        text: ScoresTexts.radarContribution
    }
    Note {
        text: ScoresTexts.radarSelection
    }
    Note {
        text: ScoresTexts.radarTheoretical
    }
    Note {
        text: ScoresTexts.radarDisplayed
    }
    Note {
        objectName: "player-radar-sheet-source"
        text: root.card.sheetSource || ""
    }
    PushButton {
        objectName: "player-radar-sheet-close"
        text: ScoresTexts.closeExplanation
        onClicked: root.dismiss()
    }
}
