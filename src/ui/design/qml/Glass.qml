import QtQuick
import Scorvane.Design

// A liquid-glass surface in pill corners: the `backdrop` behind it refracted at its edges,
// frosted when the frost setting is on, tinted black on the dark theme and white on the light
// one. Where nothing refracts (the software renderer) a thin tint over the page would leave the
// content unreadable over busy pages, so the surface is the theme's panel colour, nearly opaque.
// Content is placed at its top start.
Item {
    id: root

    property Item backdrop: null
    default property alias content: box.data

    GlassEffect {
        id: effect
        anchors.fill: parent
        backdrop: root.backdrop
        radius: Corner.pill
        frost: root.Theme.glassFrost
        refractionHeight: 24
        refractionAmount: 24
        shadowRadius: 12
    }

    Rectangle {
        objectName: "glassTint"
        anchors.fill: parent
        radius: Corner.pill
        color: effect.refracting ? style.tint : style.plainSurface
    }

    GlassStyle {
        id: style
        dark: root.Theme.palette.dark
        frost: root.Theme.glassFrost
        panel: root.Theme.palette.panel
    }

    GlassHighlight {
        anchors.fill: parent
        radius: Corner.pill
    }

    Item {
        id: box
        anchors.fill: parent
    }
}
