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
    topMargin: 12
    bottomMargin: 24
    leftMargin: 16
    rightMargin: 16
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

    delegate: StatsRow {
        session: root.session
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
    }
}
