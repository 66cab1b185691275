import QtQuick
import Scorvane.Design
import Scorvane.Library

// One item of the favourites page, drawn by its kind: the empty note, a song's library row, or the
// stored name of a song the catalog no longer has.
Item {
    id: row

    required property LibraryState state
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "empty" ? empty : row.kind === "song" ? song : missing
    }

    // Not a bound file: a Loader on Qt 6.4 cannot create a bound component. These only hand the row on.
    // qmllint disable unqualified
    Component { id: empty; Empty { objectName: "favorites-empty"; text: row.payload.text } }
    Component { id: song; LibraryRow { entry: row.payload; onOpen: row.state.open(row.payload.songId, "", "favorites", "jacket", 0) } }
    Component { id: missing; FavoriteMissing { key: row.key; payload: row.payload } }
    // qmllint enable unqualified
}
