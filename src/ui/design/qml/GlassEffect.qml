import QtQuick
import Qt5Compat.GraphicalEffects
import Scorvane.Design

// What a piece of liquid glass shows under its surface: the `backdrop` behind its bounds,
// blurred when `frost` is on, bent inward along the edges of its rounded shape, with a soft
// drop shadow. The backdrop must not contain the glass itself. Shader effects need a GPU
// renderer; on the software renderer the glass shows its surface fills only.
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

    GlassStyle {
        id: style
    }

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        color: "black"
        visible: false
    }

    DropShadow {
        anchors.fill: parent
        visible: root.shading
        source: shape
        radius: root.shadowRadius
        samples: 2 * Math.ceil(root.shadowRadius) + 1
        verticalOffset: 2
        color: style.shadowColor
        transparentBorder: true
    }

    ShaderEffectSource {
        id: behind
        visible: false
        live: true
        sourceItem: root.shading ? root.backdrop : null
        sourceRect: root.backdrop ? root.mapToItem(root.backdrop, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
    }

    FastBlur {
        id: frosted
        visible: false
        width: root.width
        height: root.height
        source: behind
        radius: root.blurRadius
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.shading && root.backdrop !== null
        property variant source: root.frost ? frosted : behind
        property size size: Qt.size(width, height)
        property real cornerRadius: root.radius
        property real refractionHeight: root.refractionHeight
        property real refractionAmount: root.refractionAmount
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/lens.frag.qsb"
    }
}
