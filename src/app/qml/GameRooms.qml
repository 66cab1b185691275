import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Community
import Scorvane.Account.Events
import Scorvane.Account.Inbox
import Scorvane.Account.Lobby
import Scorvane.Account.Site
import Scorvane.Djmax.Room
import Scorvane.Djmax.Widgets
import Scorvane.Osu.Common
import Scorvane.Osu.Room
import Scorvane.Room
import Scorvane.App

// The game rooms over the open player graph: the DJMAX room, or the room of the game it shows
// (osu!), or the panel of a game the account may not use, behind the cover of a switch between
// them. Both rooms wear the player's appearance, and the game selector in their home pages'
// headers switches between them; the service notice due for the game shown waits for the room's
// prompts and pages. Their pages place the owner's community panels (a song's aliases, the
// nickname sync, the events panel of the DJMAX room's events page) where they give them room. The
// lobby, community, inbox and events rooms slide over them, from the outermost to the innermost;
// the game selector opens them and marks the inbox while messages are unread.
Item {
    id: rooms

    /// The capability test of the rooms (a RoomsAccessController); without it every game is allowed.
    property var access: null
    /// The panel of a game the account may not use, given `gameId`; its open(gameId) switches.
    property Component denied: null
    /// The account area's own notice is on screen: the room's notice waits for it.
    property bool hubNoticeShown: false

    readonly property DjmaxRoomController djmax: RoomMount.room
    readonly property OsuRoomController osu: RoomMount.osuRoom
    readonly property InboxRoom inbox: RoomMount.inbox
    readonly property LobbyRoom lobby: RoomMount.lobby
    readonly property CommunityRoom site: RoomMount.site
    readonly property EventsRoom events: RoomMount.events
    readonly property string game: djmax !== null ? djmax.location.game : "djmax"
    readonly property bool allowed: access === null || access.gameAllowed
    /// The room on display, whose palette what lies over it takes.
    readonly property Item shownRoom: !allowed ? null : game === "djmax" ? djmaxRoom.item as Item : osuRoom.item as Item

    objectName: "game-rooms"
    Theme.palette: palette.value
    Theme.reduced: PlatformUi.reduceMotion
    Theme.glassFrost: djmax !== null ? djmax.appearance.glassFrost : false
    Theme.communityUi: RoomMount.community !== null ? community : null

    CommunityUi {
        id: community
        aliasPanel: Component {
            SongAliasPanel {
                panels: RoomMount.community
            }
        }
        profileSync: Component {
            ProfileSyncPanel {
                panels: RoomMount.community
            }
        }
        eventPanel: Component {
            EventsPanelView {
                room: RoomMount.events
            }
        }
    }

    // The unread count is read again whenever the rooms come back on screen.
    Binding {
        target: RoomMount
        property: "foreground"
        value: AppLifecycle.shown && rooms.visible && rooms.Window.window !== null
            && rooms.Window.visibility !== Window.Minimized
    }

    // The lobby polls only while its window is exposed and not minimised.
    Binding {
        target: rooms.lobby
        property: "started"
        value: AppLifecycle.shown && rooms.visible && rooms.Window.window !== null
            && rooms.Window.visibility !== Window.Minimized && rooms.Window.visibility !== Window.Hidden
        when: rooms.lobby !== null
    }
    Binding {
        target: rooms.lobby
        property: "game"
        value: rooms.game
        when: rooms.lobby !== null
    }
    Binding {
        target: rooms.site
        property: "game"
        value: rooms.game
        when: rooms.site !== null
    }

    // As in the room: the palettes before the player's data is read show at once.
    AnimatedPalette {
        id: palette
        objectName: "game-rooms-palette"
        target: rooms.djmax !== null ? rooms.djmax.appearance.palette : rooms.Theme.palette
        reduced: PlatformUi.reduceMotion || rooms.djmax === null || !rooms.djmax.initialized
    }

    Binding {
        target: rooms.access
        property: "game"
        value: rooms.game
        when: rooms.access !== null
    }

    RoomSwitch {
        id: roomSwitch
        onSwitchRoom: room => rooms.djmax.switchGame(room)
    }
    // A game changed by other means (a sign-in's target) ends a switch under way.
    onGameChanged: if (roomSwitch.shown && game !== roomSwitch.target) roomSwitch.finish()

    // qmllint disable unqualified
    // (The rooms' loaders on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: selector
        GameSelector {
            current: rooms.game
            access: rooms.access !== null ? rooms.access.gameAccess : null
            shownRooms: ["lobby", "community", "events", "inbox"]
            unread: rooms.inbox !== null && rooms.inbox.unread > 0
            onSelected: id => {
                rooms.closeRooms()
                roomSwitch.start(id, rooms.Theme.reduced)
            }
            onLobby: rooms.openOnly(rooms.lobby)
            onCommunity: rooms.openOnly(rooms.site)
            onInbox: rooms.openOnly(rooms.inbox)
            onEvents: rooms.openOnly(rooms.events)
        }
    }
    // qmllint enable unqualified

    function closeRooms() {
        openOnly(null)
    }

    // The selector's rooms: the one chosen opens, every other one closes.
    function openOnly(chosen) {
        const overlays = RoomMount.overlays
        for (let i = 0; i < overlays.length; ++i) {
            if (overlays[i] !== chosen)
                overlays[i].closeRoom()
        }
        if (chosen !== null)
            chosen.openRoom()
    }

    // The rooms over the game rooms, from the outermost: the lobby (its back waits while a room's
    // detail or the form is open), the community (while the site can go back), the inbox (while a
    // chat is open) and the events.
    OverlayRoomHost {
        overlays: RoomMount.overlays
        index: 0

        OverlayRoomHost {
            overlays: RoomMount.overlays
            index: 1

            OverlayRoomHost {
                overlays: RoomMount.overlays
                index: 2

                OverlayRoomHost {
                    overlays: RoomMount.overlays
                    index: 3

                    Loader {
                        id: djmaxRoom
                        anchors.fill: parent
                        active: rooms.djmax !== null
                        // Kept while another room shows, so it comes back as it was.
                        visible: rooms.allowed && rooms.game === "djmax"
                        // qmllint disable unqualified
                        // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
                        sourceComponent: DjmaxRoom {
                            controller: rooms.djmax
                            switcher: selector
                        }
                        // qmllint enable unqualified
                    }

                    // The osu! room is made with its controller once, not bound to it: when the mount lets the
                    // controller go, the room goes before it rather than reading a null in the meantime.
                    Loader {
                        id: osuRoom
                        anchors.fill: parent

                        function show() {
                            if (rooms.osu !== null && rooms.allowed) {
                                setSource("qrc:/qt/qml/Scorvane/Osu/Room/OsuRoom.qml",
                                    { "controller": rooms.osu, "switcher": selector })
                            } else {
                                source = ""
                            }
                        }
                    }

                    Loader {
                        id: denied
                        objectName: "game-denied"
                        anchors.fill: parent
                        active: !rooms.allowed && rooms.denied !== null
                        sourceComponent: rooms.denied
                        onLoaded: item.gameId = Qt.binding(() => rooms.game)
                    }
                }
            }
        }
    }

    // The room that comes to the front takes the keyboard from the room or the menu it replaced.
    onShownRoomChanged: if (shownRoom !== null) shownRoom.forceActiveFocus()

    onOsuChanged: osuRoom.show()
    onAllowedChanged: osuRoom.show()
    Component.onCompleted: osuRoom.show()

    Connections {
        target: denied.item
        ignoreUnknownSignals: true
        function onOpen(gameId) { roomSwitch.start(gameId, rooms.Theme.reduced) }
    }

    // A notification's request shows the DJMAX room, so the inbox makes way.
    Connections {
        target: rooms.djmax !== null ? rooms.djmax.requests : null
        function onChanged() {
            // A qint64, which Qt 6.4's type information does not describe.
            if (rooms.djmax.requests.openRequest > 0 || rooms.djmax.requests.passRequest > 0) // qmllint disable type
                rooms.closeRooms()
        }
    }

    // The notice due for the game shown, once the room lets it open; the account area's own goes
    // first.
    AutomaticServiceNotice {
        Theme.palette: rooms.shownRoom !== null ? rooms.shownRoom.Theme.palette : rooms.Theme.palette
        audience: rooms.game
        allowed: !rooms.hubNoticeShown && rooms.allowed
            && (rooms.game === "djmax" ? rooms.djmax !== null && rooms.djmax.prompts.automaticNoticeEnabled
                                       : rooms.osu !== null && !rooms.osu.noticesHeld)
    }

    RoomSwitchCover {
        anchors.fill: parent
        roomSwitch: roomSwitch
        names: ({ "djmax": "DJMAX", "osu": "osu!" })
        icons: ({ "djmax": djmaxIcon, "osu": osuIcon })
    }

    Component {
        id: djmaxIcon
        DjmaxGameIcon {}
    }
    Component {
        id: osuIcon
        OsuGameIcon {}
    }
}
