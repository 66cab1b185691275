import QtQuick
import Scorvane.Design
import Scorvane.Scores

// The scores tab: sub-page selector, key-mode picker, and the B100 board or the goal panel with the
// recommendations, as the session's keyed list gives them.
ListView {
    id: root

    property ScoresSession session: null

    objectName: "scores-page"
    model: session ? session.scores : null
    spacing: 12
    topMargin: 12
    bottomMargin: 24
    leftMargin: 16
    rightMargin: 16
    reuseItems: false
    clip: true

    delegate: ScoresRow {
        session: root.session
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
    }
}
