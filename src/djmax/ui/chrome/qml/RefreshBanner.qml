import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The refresh banner at the top of the room: the result or failure of a record refresh with
// its retry. Fades in sliding down from a quarter of its height over 150 ms, fades out over
// 120 ms; reduced motion shows and hides it at once.
Item {
    id: root

    property bool shown: false
    property string message
    property bool failed: false

    signal retry()
    signal close()

    implicitHeight: banner.implicitHeight
    visible: shown || fade.value > 0
    opacity: fade.value

    onShownChanged: {
        fade.animateTo(shown ? 1 : 0, Motion.unlessReduced(Theme.reduced, Motion.tween(shown ? 150 : 120)))
        if (shown && !Theme.reduced) {
            slide.snapTo(-Math.trunc(banner.implicitHeight / 4))
            slide.animateTo(0, Motion.tween(150))
        }
    }
    Component.onCompleted: {
        fade.snapTo(shown ? 1 : 0)
        slide.snapTo(0)
    }

    MotionValue {
        id: fade
        target: 0
    }
    MotionValue {
        id: slide
        target: 0
    }

    RefreshMessage {
        id: banner
        objectName: "refreshBanner"
        x: (root.width - width) / 2
        y: slide.value
        message: root.message
        failed: root.failed
        onAction: root.retry()
        onDismiss: root.close()
    }
}
