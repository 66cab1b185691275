import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets

// The title image of a key mode, faint and aligned to the bottom end; a change of mode slides
// the new image in from the side the mode moved toward.
Item {
    id: root

    property int mode: 4

    implicitWidth: incoming.implicitWidth
    implicitHeight: 92
    opacity: Theme.palette.dark ? 0.3 : 0.4

    ModeBannerMotion {
        id: motion
        mode: root.mode
        reduced: root.Theme.reduced
        imageWidth: incoming.width
        dark: root.Theme.palette.dark
    }

    Image {
        id: outgoing
        objectName: "bannerOutgoing"
        visible: motion.leavingMode !== 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -motion.exitX
        height: 92
        fillMode: Image.PreserveAspectFit
        opacity: motion.exitOpacity
        source: motion.leavingImage
    }

    Image {
        id: incoming
        objectName: "bannerImage"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -motion.enterX
        height: 92
        fillMode: Image.PreserveAspectFit
        opacity: motion.enterOpacity
        source: motion.image
    }
}
