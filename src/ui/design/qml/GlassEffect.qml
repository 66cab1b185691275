import QtQuick
import Qt5Compat.GraphicalEffects
import Scorvane.Design

// What a piece of liquid glass shows under its surface: the `backdrop` behind its bounds,
// blurred when `frost` is on, bent inward along the edges of its rounded shape, with a soft
// drop shadow. The backdrop must not contain the glass itself. Shader effects need a GPU
// renderer; on the software renderer, or without a backdrop, nothing refracts (`refracting`
// false) and the glass has only its surface fills to stand on.
Item {
    id: root

    property Item backdrop: null
    property real radius: 0
    property bool frost: false
    property real blurRadius: 10
    property real refractionHeight: 24
    property real refractionAmount: 24
    property real shadowRadius: 12
    readonly property bool shading: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool refracting: shading && backdrop !== null

    GlassStyle {
        id: style
    }

    // Only the shadow: a drop shadow of a solid shape would also draw the shape, an opaque
    // black body wherever the refraction above it lets anything through.
    RectangularGlow {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        visible: root.shading
        glowRadius: root.shadowRadius / 2
        spread: 0
        cornerRadius: root.radius + glowRadius
        color: style.shadowColor
    }

    // Where the glass lies over its backdrop, followed as layouts move either.
    BackdropArea {
        id: area
        item: root
        backdrop: root.refracting ? root.backdrop : null
    }

    ShaderEffectSource {
        id: behind
        visible: false
        live: true
        sourceItem: root.refracting ? root.backdrop : null
        sourceRect: area.rect
    }

    FastBlur {
        id: frosted
        visible: false
        width: root.width
        height: root.height
        source: behind
        radius: root.blurRadius
    }
    // The blur is an item, not a texture: the lens samples it through a texture of its own.
    ShaderEffectSource {
        id: frostedTexture
        visible: false
        live: true
        sourceItem: root.refracting && root.frost ? frosted : null
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.refracting
        property variant source: root.frost ? frostedTexture : behind
        property size size: Qt.size(width, height)
        property real cornerRadius: root.radius
        property real refractionHeight: root.refractionHeight
        property real refractionAmount: root.refractionAmount
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/lens.frag.qsb"
    }
}
