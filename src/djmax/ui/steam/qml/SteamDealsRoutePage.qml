import QtQuick
import Scorvane.Steam

// The room's page for "steam": the DLC deals over the room's one set of Steam screens.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "steam-route:steam"

    RoomSteam {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.screens !== null
        sourceComponent: SteamDealsPage { screens: link.screens }
    }
}
