import QtQuick
import Scorvane.Design
import Scorvane.Library

// The room's page for "favorites": the library's own page over the room's one library state.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "library-route:favorites"

    RoomLibrary {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.state !== null
        sourceComponent: FavoritesPage { state: link.state }
    }
}
