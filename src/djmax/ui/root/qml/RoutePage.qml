import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// A route whose screen module has not put a page of its own in place: the header (its title and
// the way back) over a note that the content is coming.
RoomPage {
    id: page

    objectName: "page:" + (room ? room.location.route : "")

    Empty {
        Layout.fillWidth: true
        text: DjmaxRoomTexts.comingSoon
    }
}
