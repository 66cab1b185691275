import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// A route whose screen module has not put a page of its own in place: its title, a way back and
// a note that the content is coming.
RoomPage {
    id: page

    objectName: "page:" + (room ? room.route : "")
    title: room ? room.routeTitle : ""

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            first: true
            title: "返回"
            icon: "filled/arrow_back"
            onClicked: page.room.back()
        }
    }

    Empty {
        Layout.fillWidth: true
        text: "内容准备中"
    }
}
