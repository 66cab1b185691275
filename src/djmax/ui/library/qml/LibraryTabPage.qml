import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Library

// The room's library tab: the library's own page over the room's one library state.
Item {
    id: page

    property DjmaxRoomView view
    property LibraryRoom screen
    // What the room's search dock edits: the library's query.
    readonly property QtObject searchState: screen ? screen.state : null

    objectName: "library-route:home"

    Loader {
        anchors.fill: parent
        active: page.screen !== null
        // Not a bound file: a Loader on Qt 6.4 cannot create a bound component.
        sourceComponent: LibraryPage { state: page.screen.state } // qmllint disable unqualified
    }
}
