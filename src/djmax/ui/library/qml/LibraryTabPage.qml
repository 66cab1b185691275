import QtQuick
import Scorvane.Design
import Scorvane.Library

// The room's library tab: the library's own page over the room's one library state.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null
    // What the room's search dock edits: the library's query.
    readonly property QtObject searchState: link.state

    objectName: "library-route:home"

    RoomLibrary {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.state !== null
        sourceComponent: LibraryPage { state: link.state }
    }
}
