import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The toolbox tab: the image exports, the alias search and the events.
RoomPage {
    id: page

    objectName: "page:home:4"

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            first: true
            title: DjmaxRoomTexts.makeB100
            icon: "outlined/image"
            onClicked: page.room.go("b100-image")
        }
        MenuRow {
            title: DjmaxRoomTexts.makeProfileCard
            icon: "outlined/account_circle"
            onClicked: page.room.go("profile-card")
        }
        MenuRow {
            title: DjmaxRoomTexts.aliasSearch
            icon: "filled/search"
            onClicked: page.room.go("alias-search")
        }
        MenuRow {
            objectName: "toolbox-events"
            title: DjmaxRoomTexts.events
            icon: "filled/celebration"
            onClicked: page.room.go("events")
        }
    }
}
