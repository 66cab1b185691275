pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Scores

// The growth route: the mode picker and the DJ POWER conversion score over the recorded queries.
PageList {
    id: root

    property ScoresSession session: null

    objectName: "growth-page"
    model: session ? session.growth : null
    spacing: 12
    topMargin: 0
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    clip: true

    // The session builds this page's list only while it is shown.
    function activate() {
        if (session)
            session.growthActive = true
    }
    onSessionChanged: activate()
    Component.onCompleted: activate()
    Component.onDestruction: if (session) session.growthActive = false

    delegate: GrowthRow {
        session: root.session
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        x: ListView.view.PageInsets.side
        width: ListView.view.width - 2 * x
    }

    PageBackToTop {
        list: root
    }
}
