import QtQuick
import Scorvane.Design

// A pack's artwork over a tinted placeholder: a diagonal gradient and the music-library icon, which
// stay alone while the picture loads, when it fails and when there is none. The picture is scaled
// to fit, never cropped. `source` is an allowed https address or empty.
Item {
    id: root

    property string source

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Design.withAlpha(root.Theme.palette.accent, 0.22) }
            GradientStop { position: 1; color: root.Theme.palette.panel }
        }
    }

    SvgIcon {
        anchors.centerIn: parent
        width: 40
        height: 40
        name: "filled/library_music"
        color: Design.withAlpha(root.Theme.palette.ink, 0.35)
    }

    Image {
        objectName: "steam-artwork"
        anchors.fill: parent
        visible: root.source.length > 0
        source: root.source.length > 0 ? "image://jackets/" + encodeURIComponent(root.source) : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: true
    }
}
