pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// The personal tab: the header card (who uses the app, whose records are queried, whether they are
// current, and the refresh) over the three groups of menu rows.
PageList {
    id: root

    required property PersonalScreen screen
    required property RoomView view

    objectName: "my-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: menu.items

    MyPageController {
        id: menu
        screen: root.screen
        guest: root.Theme.gameAccess !== null && root.Theme.gameAccess.guest
        reduced: root.Theme.reduced
        resumed: root.view.foreground
    }

    delegate: MyPageRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        controller: menu
    }

    PageBackToTop {
        list: root
    }
}
