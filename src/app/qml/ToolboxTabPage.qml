import QtQuick
import Scorvane.Design
import Scorvane.Share

// The room's toolbox tab: the share module's menu, whose rows open the room's pages. A row whose
// page the room does not have is left out.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "page:home:4"

    ToolboxPage {
        anchors.fill: parent
        visible: page.room !== null
        cardShown: page.room !== null && page.room.hasRoutePage("profile-card")
        aliasSearchShown: page.room !== null && page.room.hasRoutePage("alias-search")

        // The B100 image starts on the background that matches the palette on screen.
        onOpenB100Image: {
            page.room.b100InitialDark = Theme.palette.dark
            page.room.go("b100-image")
        }
        onGo: route => page.room.go(route)
    }
}
