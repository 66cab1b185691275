import QtQuick
import Scorvane.Djmax.Context
import Scorvane.Steam

// The room's page for "steam-detail": a pack's price history over the room's Steam screen.
Item {
    id: page

    property DjmaxRoomView view
    property SteamRoom screen

    objectName: "steam-route:steam-detail"

    Loader {
        anchors.fill: parent
        active: page.screen !== null
        // A Loader on Qt 6.4 cannot create a bound component: this hands the screen on unbound.
        // qmllint disable unqualified
        sourceComponent: SteamHistoryPage { screens: page.screen.screens }
        // qmllint enable unqualified
    }
}
