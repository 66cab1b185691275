import QtQuick
import Scorvane.Steam

// The room's page for "steam-detail": a pack's price history over the room's Steam screens.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "steam-route:steam-detail"

    RoomSteam {
        id: link
        room: page.room
    }

    Loader {
        anchors.fill: parent
        active: link.screens !== null
        sourceComponent: SteamHistoryPage { screens: link.screens }
    }
}
