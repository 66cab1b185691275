pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// One help topic: the question and its answer; the sign-up topic also has the sign-up guide and
// what to do when the archive's client does not run. The room's header takes the topic's title.
PageList {
    id: root

    required property PersonalScreen screen
    required property RoomView view
    /// The title the room's header shows for this page.
    readonly property string headerTitle: screen.helpTitle

    objectName: "help-detail-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: screen.helpDetailItems

    delegate: HelpDetailRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        screen: root.screen
    }

    PageBackToTop {
        list: root
    }
}
