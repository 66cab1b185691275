import QtQuick
import Scorvane.Design
import Scorvane.Scores

// The statistics route: mode picker, filters, coverage, tier and the latest records.
ListView {
    id: root

    property ScoresSession session: null

    objectName: "stats-page"
    model: session ? session.stats : null
    spacing: 12
    topMargin: 0
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    clip: true

    // The session builds this page's list only while it is shown.
    function activate() {
        if (session)
            session.statsActive = true
    }
    onSessionChanged: activate()
    Component.onCompleted: activate()
    Component.onDestruction: if (session) session.statsActive = false

    // A vertical list leaves x to its rows: the column stands at the page's side padding.
    header: PageHeadingSlot {
        x: ListView.view.PageInsets.side
        width: ListView.view.width - 2 * x
        gap: (ListView.view as ListView).spacing
    }

    delegate: StatsRow {
        // Not bound to this file: on Qt 6.4 a list cannot create a bound header.
        session: root.session // qmllint disable unqualified
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        x: ListView.view.PageInsets.side
        width: ListView.view.width - 2 * x
    }

    PageBackToTop {
        list: root
    }
}
