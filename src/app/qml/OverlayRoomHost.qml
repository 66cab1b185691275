import QtQuick
import Scorvane.Design
import Scorvane.Room

// One room of the list that slides over the game rooms, with what it covers (the inner rooms, the
// game rooms) as its content: its page comes in while the room is open, is built afresh for each
// generation of the room, and leaves by the room's own close or by a back gesture while the room
// lets it.
SharedActivityHost {
    id: overlayHost

    /// The rooms from the outermost (a list of OverlayRoom), and which of them this host shows; none
    /// past the list's end.
    property var overlays: []
    property int index: 0
    readonly property OverlayRoom room: index < overlays.length ? overlays[index] : null

    anchors.fill: parent
    open: room !== null && room.open
    canDismiss: room === null || room.canDismiss
    onClose: if (room !== null) room.closeRoom()
    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    page: Component {
        OverlayRoomLayer {
            room: overlayHost.room
        }
    }
    // qmllint enable unqualified
}
