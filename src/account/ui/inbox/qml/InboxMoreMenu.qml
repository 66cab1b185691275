import QtQuick
import Scorvane.Design
import Scorvane.Account.Inbox

// The conversation list's more button and its menu: read all, clear the cache.
Item {
    id: menu

    property InboxListController controller

    implicitWidth: more.implicitWidth
    implicitHeight: more.implicitHeight

    IconButton {
        id: more
        objectName: "inbox-more"
        iconName: "filled/more_vert"
        iconColor: menu.Theme.palette.ink
        Accessible.name: InboxPageTexts.moreActions
        onClicked: menu.controller.openMenu()
    }

    DropMenu {
        objectName: "inbox-more-menu"
        y: more.height
        x: more.width - width
        visible: menu.controller.menuOpen
        onClosed: menu.controller.dismissMenu()

        DropMenuItem {
            objectName: "inbox-read-all"
            text: InboxPageTexts.markAllRead
            enabled: menu.controller.actionsEnabled
            onTriggered: menu.controller.readAll()
        }
        DropMenuItem {
            objectName: "inbox-clear-cache"
            text: menu.controller.clearLabel
            enabled: menu.controller.actionsEnabled
            onTriggered: menu.controller.askClear()
        }
    }
}
