import QtQuick
import Scorvane.Design
import Scorvane.Account.Lobby

// The play lobby: the room list, the room detail slid over it while a room is open, and the room
// form slid over both while it is up. The page tells the room whether it is in front; the room
// runs the poll.
Item {
    id: page

    property LobbyRoom room
    /// The page is the settled, interactive top layer of the rooms.
    property bool interactive: false

    signal close()

    objectName: "lobby-page"

    Binding {
        target: page.room
        property: "pageActive"
        value: page.interactive
        when: page.room !== null
    }
    Component.onDestruction: if (page.room !== null) page.room.pageActive = false

    SharedActivityHost {
        id: outer
        anchors.fill: parent
        open: page.room !== null && page.room.formOpen
        canDismiss: page.interactive
        onClose: if (page.room !== null) page.room.closeForm()

        // qmllint disable unqualified
        // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
        page: Component {
            Item {
                id: formLayer
                property bool interactive: false
                signal close()

                LobbyForm {
                    anchors.fill: parent
                    room: page.room
                    active: page.interactive && formLayer.interactive
                    onBack: formLayer.close()
                }
            }
        }
        // qmllint enable unqualified

        SharedActivityHost {
            id: inner
            anchors.fill: parent
            open: page.room !== null && page.room.detailOpen
            canDismiss: page.interactive && (page.room === null || !page.room.formOpen)
            onClose: if (page.room !== null) page.room.closeDetail()

            // qmllint disable unqualified
            // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
            page: Component {
                Item {
                    id: detailLayer
                    property bool interactive: false
                    signal close()

                    LobbyDetail {
                        anchors.fill: parent
                        room: page.room
                        active: page.interactive && detailLayer.interactive
                            && (page.room === null || !page.room.formOpen)
                        onBack: detailLayer.close()
                    }
                }
            }
            // qmllint enable unqualified

            LobbyList {
                anchors.fill: parent
                room: page.room
                active: page.interactive && page.room !== null && !page.room.detailOpen && !page.room.formOpen
                onBack: page.close()
            }
        }
    }
}
