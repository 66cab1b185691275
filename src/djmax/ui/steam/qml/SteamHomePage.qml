pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The Steam part of the DJMAX home page as a list of its own, refreshed by a pull (and the room's F5
// or Ctrl+R).
// The room's home list places SteamHomeItem delegates the same way among its own items.
PullRefreshHost {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    indicatorOffset: topInset
    refreshing: screens ? screens.homeRefreshing : false
    flickable: list
    onRefresh: screens.refreshHome()

    PageList {
        id: list
        objectName: "steam-home-list"
        anchors.fill: parent
        topMargin: root.topInset + 4
        bottomMargin: PageInsets.bottom + 24
        spacing: 16
        boundsBehavior: Flickable.DragOverBounds
        model: root.screens ? root.screens.homeItems : null
        // Until the user moves it the home stays at its top, header first, while its rows come
        // and go: the loading panel giving way to the home would leave it scrolled past them.
        property bool holdTop: true
        property bool rowsChanged: false
        onMovementStarted: holdTop = false
        onOriginYChanged: if (holdTop && rowsChanged) contentY = originY - topMargin

        Connections {
            target: list.model
            function onRowsInserted() { list.rowsChanged = true }
            function onRowsRemoved() { list.rowsChanged = true }
        }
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
