import QtQuick
import Scorvane.Djmax.Context
import Scorvane.Steam

// The room's home tab: the Steam store home over the room's Steam screen.
Item {
    id: page

    property DjmaxRoomView view
    property SteamRoom screen

    objectName: "steam-route:home"

    Loader {
        anchors.fill: parent
        active: page.screen !== null
        // A Loader on Qt 6.4 cannot create a bound component: this hands the screen on unbound.
        // qmllint disable unqualified
        sourceComponent: SteamHomePage { screens: page.screen.screens }
        // qmllint enable unqualified
    }
}
