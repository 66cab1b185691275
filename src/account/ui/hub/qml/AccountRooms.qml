import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub
import Scorvane.Account.Fortune

// The rooms over the open player graph: the account's bar above the game rooms. The guest is
// offered the sign-in; a signed-in account shows its address and the sign-out. A game the account
// may not use gives way to the restricted panel (`denied`): here, or in the rooms themselves
// when they gate themselves with `access` (`roomsGate`), as rooms that switch between games do.
Item {
    id: rooms
    objectName: "account-rooms"

    /// The account root's flow.
    property var flow
    /// The game room shown under the bar.
    property Component room: null
    /// The signed-in account panel, shown at the end of a refused room's panel.
    property Component accountPanel: null
    /// Whether the account may use a game: the capability test of the rooms.
    readonly property alias access: access
    /// The panel of a game the account may not use, given its `gameId`; it offers the games the
    /// rooms have (open(gameId)).
    readonly property Component denied: refused
    /// The rooms show the restricted panel themselves.
    property bool roomsGate: false
    /// The games the rooms have, which the restricted panel offers instead.
    property var hostRooms: ["djmax"]

    // The rooms' pages learn from it whether the guest uses them and how to ask for a sign-in.
    Theme.gameAccess: access.gameAccess
    // The owner's daily fortune, for the entries in the rooms' page headers.
    DailyFortune.host: rooms.flow ? rooms.flow.fortune : null

    RoomsAccessController {
        id: access
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The bar wears the palette of the room under it (the player's appearance, light or dark,
        // with its accent), so it never shows as a strip of the account area's own colours.
        Rectangle {
            id: barSurface
            objectName: "account-bar-surface"
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight + 24
            Theme.palette: room.item !== null ? room.item.Theme.palette : undefined
            color: barSurface.Theme.palette.bg

            RowLayout {
                id: bar
                objectName: "account-bar"
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                Note {
                    objectName: "account-bar-name"
                    Layout.fillWidth: true
                    text: rooms.flow && rooms.flow.signedIn ? rooms.flow.email : HubTexts.guest
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                ActionButton {
                    objectName: rooms.flow && rooms.flow.signedIn ? "account-bar-sign-out" : "account-bar-sign-in"
                    outlined: true
                    text: rooms.flow && rooms.flow.signedIn ? HubTexts.signOut : HubTexts.signIn
                    onClicked: {
                        if (rooms.flow.signedIn) {
                            rooms.flow.signOut();
                        } else {
                            access.requestSignIn();
                        }
                    }
                }
            }
        }

        Loader {
            id: room
            objectName: "account-room"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: rooms.roomsGate || access.gameAllowed ? rooms.room : refused
        }
    }

    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: refused

        RestrictedAccountPanel {
            gameId: access.game
            hostRooms: rooms.hostRooms
            accountPanel: rooms.accountPanel
        }
    }
    // qmllint enable unqualified
}
