pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Library

// The favourites page: the marked songs as library rows, in the store's order; a song the catalog
// no longer has keeps a card with its stored name.
PageList {
    id: root

    required property LibraryState state

    objectName: "favorites-page"
    clip: true
    spacing: 8
    topMargin: 0
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    model: controller.items

    FavoritesController {
        id: controller
        source: root.state.source
    }

    // A vertical list leaves x to its rows: the column stands at the page's side padding.
    delegate: FavoritesRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        state: root.state
    }
}
