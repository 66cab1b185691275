pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// The About page's list: the header card, the service-notice entry, the update panel,
// the feedback and download links, the legal notices and the credits, 12 dp apart.
PageList {
    id: root

    required property AboutController controller

    objectName: "about-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 4000
    model: root.controller.items

    delegate: AboutSection {
        x: root.PageInsets.side
        width: root.width - 2 * x
        controller: root.controller
    }

    PageBackToTop {
        list: root
    }
}
