import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A progress line in the theme: a track in the line colour and a bar in `barColor` (the ink
// colour unless given), filled to `value` or, while `indeterminate`, a short bar that sweeps across
// (it stands in the middle under reduced motion). Its ends are round at any height.
T.ProgressBar {
    id: control

    property color barColor: control.Theme.palette.ink

    implicitWidth: 200
    implicitHeight: 4

    InfiniteMotion {
        id: sweep
        from: 0
        to: 1
        animation: Motion.tween(1200, 0, Motion.Standard)
        running: control.indeterminate && control.visible
        reduced: control.Theme.reduced
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        radius: height / 2
        color: control.Theme.palette.line
    }

    contentItem: Item {
        clip: true

        Rectangle {
            readonly property real span: control.indeterminate ? parent.width * 0.3 : parent.width * control.position
            width: span
            height: parent.height
            radius: height / 2
            x: control.indeterminate
                ? (control.Theme.reduced ? (parent.width - span) / 2 : -span + sweep.value * (parent.width + span))
                : 0
            color: control.barColor
        }
    }
}
