import QtQuick
import Scorvane.Design

// The round avatar of a conversation: a speech bubble for "admin", a bell for every other kind,
// on the accent faintly.
Rectangle {
    id: avatar

    property string kind
    property int size: 32

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Design.withAlpha(avatar.Theme.palette.accent, avatar.Theme.palette.dark ? 0.18 : 0.10)

    SvgIcon {
        anchors.centerIn: parent
        width: avatar.size * 0.48
        height: avatar.size * 0.48
        name: avatar.kind === "admin" ? "outlined/chat" : "outlined/notifications"
        color: avatar.Theme.palette.ink
        Accessible.ignored: true
        transform: Scale {
            origin.x: avatar.size * 0.24
            xScale: avatar.kind === "admin" && avatar.LayoutMirroring.enabled ? -1 : 1
        }
    }
}
