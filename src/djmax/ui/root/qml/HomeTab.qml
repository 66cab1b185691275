import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The home tab as the room draws it alone: the player and the ways into the Steam pages.
RoomPage {
    id: page

    objectName: "page:home:3"

    Note {
        text: page.room ? page.room.playerLine : ""
    }

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            first: true
            title: DjmaxRoomTexts.deals
            icon: "filled/local_offer"
            onClicked: page.room.go("steam")
        }
        MenuRow {
            title: DjmaxRoomTexts.clearPass
            icon: "filled/confirmation_number"
            onClicked: page.room.openPasses("home")
        }
    }
}
