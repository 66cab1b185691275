import QtQuick
import Scorvane.Design

// One page of a room, drawn by the room's back motion: during a back gesture the page being left
// shrinks into a rounded card that follows the finger, and the page revealed waits under a scrim
// to its left. Rooms put every page in one, with the motion their back handler drives.
Item {
    id: page

    required property RoomBackMotion motion
    /// The key of the page this shows.
    required property string key
    /// The fraction the gesture seeks the room's transition to.
    property real progress: 0
    default property alias content: clip.content

    opacity: look.opacity
    transform: [
        Scale {
            origin.x: page.width / 2
            origin.y: page.height / 2
            xScale: look.scale
            yScale: look.scale
        },
        Translate {
            x: look.translateX
            y: look.translateY
        }
    ]

    RoomBackLayer {
        id: look
        motion: page.motion
        key: page.key
        progress: page.progress
        reduced: page.Theme.reduced
        dark: page.Theme.palette.dark
        width: page.width
        height: page.height
    }

    RoundedClip {
        id: clip
        anchors.fill: parent
        radius: look.cornerRadius

        Rectangle {
            anchors.fill: parent
            visible: look.fillBackground
            color: page.Theme.palette.bg
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: look.cornerRadius
        color: look.scrimColor
        opacity: look.scrimOpacity
        visible: opacity > 0
    }
}
