
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The favourites page: the marked songs as library rows, in the store's order; a song the catalog
// no longer has keeps a card with its stored name.
ListView {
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
    header: PageHeadingSlot {
        x: root.PageInsets.side
        width: root.width - 2 * x
        gap: root.spacing
    }

    delegate: Item {
        id: row
        required property string key
        required property string kind
        required property var payload
        x: root.PageInsets.side
        width: root.width - 2 * x
        height: content.item ? (content.item as Item).implicitHeight : 0

        Loader {
            id: content
            width: parent.width
            sourceComponent: row.kind === "empty" ? empty : row.kind === "song" ? song : missing
        }
        Component {
            id: empty
            Empty { objectName: "favorites-empty"; text: row.payload.text }
        }
        Component {
            id: song
            LibraryRow {
                entry: row.payload
                onOpen: root.state.open(row.payload.songId, "", "favorites", "jacket", 0)
            }
        }
        Component {
            id: missing
            Panel {
                objectName: "favorite-missing:" + row.key
                Heading { text: row.payload.name }
                Note { text: row.payload.note }
            }
        }
    }
}
