import QtQuick
import Scorvane.Steam

// The room's page for "steam-passes": the CLEAR PASS seasons over the room's Steam screens.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "steam-route:steam-passes"

    RoomSteam {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.screens !== null
        sourceComponent: SteamPassesPage { screens: link.screens }
    }
}
