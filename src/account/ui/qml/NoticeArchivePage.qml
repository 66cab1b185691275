pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Account

// One page of the notice archive: a list of keyed items that enters and leaves with the page
// motion its host hands over. Entering, it starts again at the top.
Item {
    id: page

    property alias model: list.model
    // The page on show.
    property bool current
    // A contentTransform of the latest change.
    property var motion
    property NoticeArchiveController controller

    // Runs this page's half of the latest change; `entering` is the page's next `current`, which
    // its binding may not have taken yet.
    function follow(entering) {
        if (entering) {
            list.positionViewAtBeginning()
            fade.snapTo(0)
            fade.animateTo(1, page.motion.enterFade)
            zoom.snapTo(page.motion.enterScaleFrom)
            zoom.animateTo(1, page.motion.enterScale)
            page.z = page.motion.zIndex
        } else {
            fade.animateTo(0, page.motion.exitFade)
            zoom.animateTo(page.motion.exitScaleTo, page.motion.exitScale)
            page.z = 0
        }
    }

    opacity: fade.value
    scale: zoom.value
    // Shown while entering, so its motion gets frames, and until it has faded out.
    visible: current || fade.value > 0
    enabled: current
    Component.onCompleted: fade.snapTo(page.current ? 1 : 0)

    MotionValue {
        id: fade
    }

    MotionValue {
        id: zoom
        target: 1
    }

    ListView {
        id: list
        objectName: "service-notice-list"
        anchors.fill: parent
        leftMargin: 18
        rightMargin: 18
        topMargin: 18
        bottomMargin: 24
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        delegate: NoticeArchiveRow {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            controller: page.controller
        }
    }
}
