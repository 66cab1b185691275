import QtQuick
import Scorvane.Design

// The account area's fixed silver theme: the palette follows only the system's light or dark
// appearance, never the game rooms' accent settings, over one surface in the palette's
// background. Rooms inside may provide palettes of their own.
Item {
    id: root

    default property alias content: holder.data

    Theme.palette: Design.paletteFor(PlatformUi.systemDark, "silver", "#D8DFEC")

    Rectangle {
        objectName: "account-theme-surface"
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
