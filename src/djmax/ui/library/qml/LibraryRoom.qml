import QtQuick
import Scorvane.Design
import Scorvane.Library

// The library's screens as one area of the DJMAX room: the library tab, a song's detail and the
// favourites, by the state's route. The room gives the state and binds its tab and route.
Item {
    id: root

    property LibraryState state: null

    objectName: "library-room"

    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "home"
        visible: active
        sourceComponent: LibraryPage { state: root.state }
    }

    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "detail"
        visible: active
        sourceComponent: SongDetailPage { state: root.state }
    }

    Loader {
        anchors.fill: parent
        active: root.state !== null && root.state.route === "favorites"
        visible: active
        sourceComponent: FavoritesPage { state: root.state }
    }
}
