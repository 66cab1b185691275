import QtQuick
import Scorvane.Account.Inbox

// The page the inbox brings over its list: the chat of `kind`, made afresh for each conversation
// so that its place and limit start again.
Item {
    id: chatLayer

    property InboxRoom room
    property string kind
    /// The inbox room is the settled, interactive top layer of the rooms.
    property bool roomActive: false
    property bool interactive: false

    signal close()

    Loader {
        anchors.fill: parent
        sourceComponent: chatOf
        property string kind: chatLayer.kind
        onKindChanged: {
            active = false
            active = true
        }
    }

    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: chatOf
        InboxChat {
            room: chatLayer.room
            kind: chatLayer.kind
            interactive: chatLayer.interactive
            roomActive: chatLayer.roomActive
            onClose: chatLayer.close()
        }
    }
    // qmllint enable unqualified
}
