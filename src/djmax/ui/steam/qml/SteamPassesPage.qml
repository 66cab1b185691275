pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The CLEAR PASS season list: the reminder switch, then every season newest first with its artwork,
// state, dates and official announcement.
Item {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    PageList {
        id: passesList
        objectName: "steam-passes-list"
        anchors.fill: parent
        topMargin: root.topInset
        bottomMargin: PageInsets.bottom + 24
        spacing: 12
        model: root.screens ? root.screens.passItems : null
        delegate: SteamPassRow {
            // A vertical list leaves x to its rows: the column stands at the page's side padding.
            x: passesList.PageInsets.side
            width: passesList.width - 2 * x
            screens: root.screens
        }

        PageBackToTop {
            list: passesList
        }
    }
}
