import QtQuick

// The frost of a piece of glass: `source` (what lies behind it, as large as the glass) blurred
// across, then down, each pass an item whose texture the next samples. The taps spread over the
// blur radius.
Item {
    id: frost

    property Item source: null
    property real blurRadius: 10
    readonly property alias texture: down

    ShaderEffect {
        id: acrossPass
        visible: false
        width: frost.width
        height: frost.height
        property variant source: frost.source
        property point tapStep: Qt.point(frost.blurRadius / 4 / Math.max(width, 1), 0)
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/blur.frag.qsb"
    }
    ShaderEffectSource {
        id: across
        visible: false
        live: true
        sourceItem: acrossPass
    }
    ShaderEffect {
        id: downPass
        visible: false
        width: frost.width
        height: frost.height
        property variant source: across
        property point tapStep: Qt.point(0, frost.blurRadius / 4 / Math.max(height, 1))
        fragmentShader: "qrc:/qt/qml/Scorvane/Design/shaders/blur.frag.qsb"
    }
    // The blur is an item, not a texture: the lens samples it through a texture of its own.
    ShaderEffectSource {
        id: down
        visible: false
        live: true
        sourceItem: downPass
    }
}
