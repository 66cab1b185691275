import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub
import Scorvane.Account.SignIn
import Scorvane.Djmax.Room
import Scorvane.App

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). The account area is the account root in
// the account area's silver theme, whose loading state is the account area's loading screen, whose
// login state is the sign-in screen, whose question about data from before accounts is the local
// data choice, and whose rooms show the game rooms (in the player's palette) over the open player
// graph.
BackInput {
    id: root
    focus: true

    // The game rooms on display, whose palette the notice over them takes.
    property Item shownRoom: null

    // The force announcement stands in the account area's place, in the same theme.
    AccountTheme {
        anchors.fill: parent

        ForceUpdateGate {
            anchors.fill: parent

            AccountRoot {
                id: accountRoot
                objectName: "account-area"
                anchors.fill: parent

                loading: Component {
                    AccountLoading {
                        property var flow
                        label: flow ? flow.text : ""
                    }
                }

                login: Component {
                    LoginScreen {
                        id: signIn
                        property var flow
                        onGuest: signIn.flow.skip()
                    }
                }

                legacy: Component {
                    LegacyBindingScreen {
                        id: legacyChoice
                        property var flow
                        email: flow ? flow.email : ""
                        choicesEnabled: flow ? !flow.choosing : false
                        onChosen: adopt => legacyChoice.flow.chooseLegacy(adopt)
                    }
                }

                rooms: AccountRooms {
                    id: rooms
                    // The game rooms gate themselves, so a switch covers the restricted panel too.
                    roomsGate: true
                    hostRooms: ["djmax", "osu"]
                    // qmllint disable unqualified
                    // (The rooms' loaders on Qt 6.4 cannot create a bound component: the file is not bound.)
                    accountPanel: Component {
                        GlobalAccountPanel {
                            header: Component {
                                Note {
                                    text: rooms.flow ? rooms.flow.email : ""
                                }
                            }
                        }
                    }
                    // Loaded by address with the first room: the rooms' many types are none of the
                    // sign-in screen's.
                    room: Component {
                        Loader {
                            id: gameRooms
                            // The rooms are loaded by address, so their type is unknown here.
                            readonly property Item shownRoom: item !== null ? item.shownRoom : null // qmllint disable type
                            // The account bar over the rooms wears their palette.
                            Theme.palette: item !== null ? item.Theme.palette : undefined
                            Component.onCompleted: setSource("GameRooms.qml",
                                { "access": rooms.access, "denied": rooms.denied, "hubNoticeShown": hubNotice.visible })
                            onLoaded: item.hubNoticeShown = Qt.binding(() => hubNotice.visible)
                            Binding {
                                target: root
                                property: "shownRoom"
                                value: gameRooms.shownRoom
                            }
                        }
                    }
                    // qmllint enable unqualified

                    // The room follows the graph that the account root opened.
                    Binding {
                        target: RoomMount
                        property: "session"
                        value: rooms.flow ? rooms.flow.session : ""
                    }
                    Binding {
                        target: RoomMount
                        property: "loginTarget"
                        value: rooms.flow ? rooms.flow.loginTarget : []
                    }
                }
            }

            // Held back while a sign-in screen is on display, and while the account root is still
            // finding out whether one will be: a notice shows once the sign-in is done (or skipped).
            AutomaticServiceNotice {
                id: hubNotice
                audience: "all"
                allowed: !hubNotice.authActive && accountRoot.flow.state !== "loading"
                Theme.palette: root.shownRoom !== null ? root.shownRoom.Theme.palette : undefined
            }
        }
    }

    TransientMessageHost {
        anchors.fill: parent
    }
}
