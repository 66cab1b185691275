pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The DLC deals: the region picker, the price refresh, the pack search, the entry to the CLEAR PASS
// list and the order toggle, then one row per music pack with its price in the chosen region.
// A row opens the pack's price history. F5 and Ctrl+R refresh the prices.
Item {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    PageList {
        id: dealsList
        objectName: "steam-deals-list"
        anchors.fill: parent
        topMargin: root.topInset
        bottomMargin: PageInsets.bottom + 24
        spacing: 12
        model: root.screens ? root.screens.dealsItems : null
        delegate: SteamDealsRow {
            // A vertical list leaves x to its rows: the column stands at the page's side padding.
            x: dealsList.PageInsets.side
            width: dealsList.width - 2 * x
            screens: root.screens
        }

        PageBackToTop {
            list: dealsList
        }
    }

    Shortcut {
        // The linter of Qt 6.4 does not resolve QtQuick's StandardKey, which the engine knows.
        sequences: [StandardKey.Refresh, "Ctrl+R"] // qmllint disable unqualified
        enabled: root.visible && root.screens !== null
        onActivated: root.screens.refreshDeals()
    }
}
