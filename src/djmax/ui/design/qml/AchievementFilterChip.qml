import QtQuick
import Scorvane.Design

// A filter chip of an achievement, MAX COMBO ("mc") or PERFECT PLAY (any other kind), with
// the achievement's icon cut from its picture.
FilterChip {
    id: root

    property string kind
    readonly property var look: Widgets.achievement(kind, Theme.palette.dark)

    objectName: "achievement:" + kind
    text: look.label
    labelSize: 12
    bright: look.bright
    tone: look.tone

    Image {
        objectName: "achievement-icon:" + root.kind
        width: 28
        height: 28
        source: root.look.image
        sourceClipRect: root.look.source
        fillMode: Image.PreserveAspectFit
        Accessible.ignored: true
    }
}
