import QtQuick
import Scorvane.Djmax.Context
import Scorvane.Steam

// The room's page for "steam": the DLC deals over the room's Steam screen.
Item {
    id: page

    property DjmaxRoomView view
    property SteamRoom screen

    objectName: "steam-route:steam"

    Loader {
        anchors.fill: parent
        active: page.screen !== null
        // A Loader on Qt 6.4 cannot create a bound component: this hands the screen on unbound.
        // qmllint disable unqualified
        sourceComponent: SteamDealsPage { screens: page.screen.screens }
        // qmllint enable unqualified
    }
}
