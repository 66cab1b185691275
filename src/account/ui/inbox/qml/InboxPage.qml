import QtQuick
import Scorvane.Design
import Scorvane.Account.Inbox

// The inbox room: the conversation list, with the chat of the open conversation brought over it
// by the shared activity host. Opening it asks for a refresh; leaving it tells the session that
// nothing shows over the list any more. It keeps only the conversation it showed last, so a
// closing chat keeps showing it.
Item {
    id: page

    property InboxRoom room
    /// The room is the settled, interactive top layer of the rooms.
    property bool interactive: false
    // The conversation shown last; "admin" at first.
    property string selectedKind: room !== null && room.openKind !== "" ? room.openKind : "admin"
    readonly property string openKind: room !== null ? room.openKind : ""

    signal close()

    objectName: "inbox-page"

    onOpenKindChanged: if (openKind !== "") selectedKind = openKind
    // Each entry, and each new session, asks for a refresh (one already running is left alone).
    onRoomChanged: if (room !== null) room.refresh()
    Component.onCompleted: if (room !== null) room.refresh()
    Component.onDestruction: if (room !== null) room.shown = false

    SharedActivityHost {
        id: host
        anchors.fill: parent
        open: page.room !== null && page.room.signedIn && page.openKind !== ""
        canDismiss: page.interactive
        onClose: if (page.room !== null) page.room.openKind = ""

        InboxConversations {
            anchors.fill: parent
            room: page.room
            active: page.interactive && page.openKind === ""
            onBack: page.close()
        }

        // qmllint disable unqualified
        // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
        page: Component {
            InboxChatLayer {
                room: page.room
                kind: page.selectedKind
                roomActive: page.interactive
            }
        }
        // qmllint enable unqualified
    }

    Binding {
        target: page.room
        property: "shown"
        value: host.blocked
        when: page.room !== null && page.room.signedIn
    }
}
