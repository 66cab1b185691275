pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Scorvane.Design
import Scorvane.Account

// A menu card with one row, the notices, that opens the notice archive over the whole window. While the
// archive is open the automatic pop-up waits; leaving the page with it open lets the pop-up go on.
MenuCard {
    id: root

    NoticeEntryController {
        id: entry
    }

    MenuRow {
        objectName: "service-notice-entry"
        // The card's one row: no divider above it.
        first: true
        title: AccountTexts.notices
        icon: "outlined/campaign"
        onClicked: entry.open = true
    }

    // Over the whole window. A repeater of at most one archive rather than a loader: Qt 6.4's
    // loader cannot build a component bound to this file.
    Repeater {
        parent: root.Window.contentItem
        model: entry.open ? 1 : 0

        ServiceNoticeArchive {
            parent: root.Window.contentItem
            anchors.fill: parent
            z: 1000
            onClosed: entry.open = false
        }
    }
}
