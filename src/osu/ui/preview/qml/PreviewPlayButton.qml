import QtQuick
import Scorvane.Design
import Scorvane.Osu.Preview

// The filled play/pause button: the pause icon while the page reports playing, else play; a
// press asks the page to toggle, and only its report changes the icon.
Rectangle {
    id: button

    required property var controller

    implicitWidth: 48
    implicitHeight: 48
    radius: width / 2
    color: Theme.palette.accent
    enabled: controller.loaded
    opacity: enabled ? 1 : 0.38
    scale: press.pressed ? 0.94 : 1
    Accessible.role: Accessible.Button
    Accessible.name: controller.playing ? OsuPreviewTexts.pause : OsuPreviewTexts.play
    Accessible.onPressAction: if (button.enabled) button.controller.toggle()

    SvgIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        name: button.controller.playing ? "filled/pause" : "filled/play_arrow"
        color: button.Theme.palette.onAccent
    }

    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: button.controller.toggle()
    }
}
