import QtQuick
import Scorvane.Design
import Scorvane.Library

// The library's pages on their own, outside a room: the library tab, a song's detail and the
// favourites, by the state's route.
Item {
    id: root

    property LibraryState state: null

    objectName: "library-pages"

    // Not a bound file: a Loader on Qt 6.4 cannot create a bound component.
    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "home"
        visible: active
        sourceComponent: LibraryPage { state: root.state } // qmllint disable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "detail"
        visible: active
        sourceComponent: SongDetailPage { state: root.state } // qmllint disable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "favorites"
        visible: active
        sourceComponent: FavoritesPage { state: root.state } // qmllint disable unqualified
    }
}
