import QtQuick
import Scorvane.Design

// An indeterminate progress bar: a segment sweeping across a track, held still when motion is
// reduced.
Rectangle {
    id: root

    implicitHeight: 4
    radius: 2
    clip: true
    color: Design.withAlpha(Theme.palette.ink, 0.2)

    Rectangle {
        id: segment
        width: root.width * 0.4
        height: root.height
        radius: root.radius
        color: root.Theme.palette.ink
        x: root.Theme.reduced ? root.width * 0.3 : 0

        NumberAnimation on x {
            running: root.visible && !root.Theme.reduced && root.width > 0
            from: -segment.width
            to: root.width
            duration: 1400
            loops: Animation.Infinite
            easing.type: Easing.InOutCubic
        }
    }
}
