import QtQuick
import Scorvane.Design

// An indeterminate progress mark: the refresh glyph turning once a second while visible.
SvgIcon {
    id: spinner

    implicitWidth: 28
    implicitHeight: 28
    name: "filled/refresh"
    color: spinner.Theme.palette.muted

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
    }
}
