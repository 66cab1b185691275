import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub
import Scorvane.Account.SignIn
import Scorvane.Djmax.Room
import Scorvane.App

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). The account area is the account root,
// whose login state is the sign-in screen and whose rooms show the DJMAX room over the open player
// graph.
BackInput {
    id: root
    focus: true

    ForceUpdateGate {
        anchors.fill: parent

        AccountRoot {
            objectName: "account-area"
            anchors.fill: parent

            login: Component {
                AccountTheme {
                    id: signIn
                    property var flow

                    LoginScreen {
                        anchors.fill: parent
                        onGuest: signIn.flow.skip()
                    }
                }
            }

            rooms: AccountRooms {
                id: rooms
                accountPanel: Component {
                    GlobalAccountPanel {
                        header: Component {
                            Note {
                                text: rooms.flow ? rooms.flow.email : ""
                            }
                        }
                    }
                }
                room: Component {
                    Loader {
                        anchors.fill: parent
                        active: RoomMount.room !== null
                        sourceComponent: Component {
                            DjmaxRoom {
                                id: djmaxRoom
                                controller: RoomMount.room

                                // The notice due for the room's game, once the room's prompts let
                                // it open; the account area's own notice goes first.
                                AutomaticServiceNotice {
                                    audience: djmaxRoom.controller.game
                                    allowed: djmaxRoom.controller.prompts.automaticNoticeEnabled && !hubNotice.visible
                                }
                            }
                        }
                    }
                }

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

        AutomaticServiceNotice {
            id: hubNotice
            audience: "all"
        }
    }

    TransientMessageHost {
        anchors.fill: parent
    }
}
