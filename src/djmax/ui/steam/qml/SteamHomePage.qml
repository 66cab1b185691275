import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The Steam part of the DJMAX home page as a list of its own, refreshed by a pull, F5 or Ctrl+R.
// The room's home list places SteamHomeItem delegates the same way among its own items.
PullRefreshHost {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    indicatorOffset: topInset
    refreshing: screens ? screens.homeRefreshing : false
    flickable: list
    onRefresh: screens.refreshHome()

    ListView {
        id: list
        objectName: "steam-home-list"
        anchors.fill: parent
        topMargin: root.topInset + 12
        bottomMargin: PageInsets.bottom + 24
        spacing: 16
        boundsBehavior: Flickable.DragOverBounds
        model: root.screens ? root.screens.homeItems : null
        delegate: SteamHomeItem {
            // A vertical list leaves x to its rows: the column stands at the page's side padding.
            x: list.PageInsets.side
            width: list.width - 2 * x
            screens: root.screens
        }
    }

    PageBackToTop {
        list: root.flickable
    }

    SteamLinkDialog {
        screens: root.screens
    }
}
