import QtQuick
import Scorvane.Scores

// The scores tab's links to the B100 image, the statistics and the growth curve.
Flow {
    id: links

    required property ScoresSession session

    objectName: "score-links"
    spacing: 8
    ScoresButton {
        objectName: "score-link-b100"
        variant: "outlined"
        text: ScoresTexts.exportB100
        onClicked: links.session.openRoute("b100-image")
    }
    ScoresButton {
        objectName: "score-link-stats"
        variant: "outlined"
        text: ScoresTexts.statistics
        onClicked: links.session.openRoute("stats")
    }
    ScoresButton {
        objectName: "score-link-growth"
        variant: "outlined"
        text: ScoresTexts.growthCurve
        onClicked: links.session.openRoute("growth")
    }
}
