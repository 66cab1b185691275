import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Share

// The room's toolbox tab: the share module's menu, whose rows open the room's pages. A row whose
// page the room does not have is left out.
Item {
    id: page

    property DjmaxRoomView view
    property ShareRoom screen

    objectName: "page:home:4"

    ToolboxPage {
        anchors.fill: parent
        visible: page.view !== null
        // Qt 6.4's registrar keeps the leading "::" of the view's base, so qmllint sees none of its members.
        cardShown: page.view !== null && page.view.hasRoute("profile-card") // qmllint disable type
        aliasSearchShown: page.view !== null && page.view.hasRoute("alias-search") // qmllint disable type

        // The B100 image starts on the background that matches the palette on screen.
        onOpenB100Image: page.view.go("b100-image", { "dark": Theme.palette.dark }) // qmllint disable type
        onGo: route => page.view.go(route)
    }
}
