import QtQuick
import Scorvane.Design
import Scorvane.Share

// The DJMAX toolbox tab: the B100 image, the personal score card and the alias search.
Flickable {
    id: root

    // Rows whose page the host has; a row without one is left out rather than leading nowhere.
    property bool cardShown: true
    property bool aliasSearchShown: true

    signal openB100Image()
    signal go(string route)

    objectName: "toolboxPage"
    contentHeight: menu.y + menu.implicitHeight
    bottomMargin: PageInsets.bottom + 24

    PageHeadingSlot {
        id: heading
        x: root.PageInsets.side
        y: 4
        width: root.width - 2 * x
    }

    MenuCard {
        id: menu
        objectName: "toolbox-exports"
        x: root.PageInsets.side
        y: heading.visible ? heading.y + heading.height + 12 : 16
        width: root.width - 2 * x

        MenuRow {
            objectName: "toolboxB100"
            first: true
            title: ShareTexts.makeB100
            icon: "outlined/image"
            onClicked: root.openB100Image()
        }
        MenuRow {
            objectName: "toolboxCard"
            visible: root.cardShown
            title: ShareTexts.makeProfileCard
            icon: "outlined/share"
            onClicked: root.go("profile-card")
        }
        MenuRow {
            objectName: "toolboxAlias"
            visible: root.aliasSearchShown
            title: ShareTexts.aliasSearch
            icon: "outlined/search"
            onClicked: root.go("alias-search")
        }
        MenuRow {
            objectName: "toolboxEvents"
            title: ShareTexts.events
            icon: "filled/celebration"
            onClicked: root.go("events")
        }
    }
}
