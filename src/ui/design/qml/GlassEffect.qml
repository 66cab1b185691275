import QtQuick
import Scorvane.Design

// What a piece of liquid glass shows under its surface: the `backdrop` behind its bounds,
// blurred when `frost` is on, bent inward along the edges of its rounded shape, with a soft
// drop shadow. The backdrop must not contain the glass itself. Shader effects need a GPU
// renderer; on the software renderer, or without a backdrop, nothing refracts (`refracting`
// false) and the glass has only its surface fills to stand on. What shows through stays light
// enough (or dark enough) for the theme's texts on the glass to read over any content.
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
        dark: root.Theme.palette.dark
        muted: root.Theme.palette.muted
        ink: root.Theme.palette.ink
        text: root.Theme.palette.text
    }

    // Only the shadow: a drop shadow of a solid shape would also draw the shape, an opaque
    // black body wherever the refraction above it lets anything through.
    ShaderEffect {
        readonly property real glowRadius: root.shadowRadius / 2
        x: -glowRadius
        y: -glowRadius + 2
        width: root.width + 2 * glowRadius
        height: root.height + 2 * glowRadius
        visible: root.shading
        property size size: Qt.size(width, height)
        property real cornerRadius: root.radius
        property color color: style.shadowColor
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/shadow.frag.qsb"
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

    // The frost, made only while it is on.
    Loader {
        id: frosted
        active: root.refracting && root.frost
        // qmllint disable unqualified
        // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
        sourceComponent: Component {
            GlassFrost {
                width: root.width
                height: root.height
                source: behind
                blurRadius: root.blurRadius
            }
        }
        // qmllint enable unqualified
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.refracting
        // The loaded item's own property: the loader types its item as a QObject.
        property variant source: frosted.item !== null ? frosted.item.texture : behind // qmllint disable type
        property size size: Qt.size(width, height)
        property real cornerRadius: root.radius
        property real refractionHeight: root.refractionHeight
        property real refractionAmount: root.refractionAmount
        property real luminanceFloor: style.backdropFloor
        property real luminanceCeiling: style.backdropCeiling
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/lens.frag.qsb"
    }
}
