pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// The help centre: a note over the card of the seven questions; a row opens its answer.
PageList {
    id: root

    required property PersonalScreen screen
    required property RoomView view

    objectName: "help-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: screen.helpItems

    delegate: HelpRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        screen: root.screen
    }

    PageBackToTop {
        list: root
    }
}
