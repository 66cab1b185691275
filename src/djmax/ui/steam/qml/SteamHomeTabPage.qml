import QtQuick
import Scorvane.Steam

// The room's home tab: the Steam store home over the room's one set of Steam screens.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "steam-route:home"

    RoomSteam {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.screens !== null
        sourceComponent: SteamHomePage { screens: link.screens }
    }
}
