import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Library

// The room's page for "favorites": the library's own page over the room's one library state.
Item {
    id: page

    property DjmaxRoomView view
    property LibraryRoom screen

    objectName: "library-route:favorites"

    Loader {
        anchors.fill: parent
        active: page.screen !== null
        // Not a bound file: a Loader on Qt 6.4 cannot create a bound component.
        sourceComponent: FavoritesPage { state: page.screen.state } // qmllint disable unqualified
    }
}
