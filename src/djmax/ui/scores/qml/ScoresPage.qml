pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Scores

// The scores tab: sub-page selector, key-mode picker, and the B100 board or the goal panel with the
// recommendations, as the session's keyed list gives them.
PageList {
    id: root

    property ScoresSession session: null

    objectName: "scores-page"
    model: session ? session.scores : null
    spacing: 12
    topMargin: 4
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    clip: true

    delegate: ScoresRow {
        session: root.session
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        x: ListView.view.PageInsets.side
        width: ListView.view.width - 2 * x
    }

    PageBackToTop {
        list: root
    }
}
