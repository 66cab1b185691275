import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A filter chip of an achievement, MAX COMBO ("mc") or PERFECT PLAY (any other kind), with
// the achievement's icon cut from its picture.
FilterChip {
    id: root

    property string kind

    objectName: "achievement:" + kind
    text: look.label
    labelSize: 12
    bright: look.bright
    tone: look.tone

    AchievementChipModel {
        id: look
        kind: root.kind
        dark: root.Theme.palette.dark
    }

    Image {
        objectName: "achievement-icon:" + root.kind
        width: 28
        height: 28
        source: look.image
        sourceClipRect: look.source
        fillMode: Image.PreserveAspectFit
        Accessible.ignored: true
    }
}
