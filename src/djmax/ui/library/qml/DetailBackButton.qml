import QtQuick
import Scorvane.Design
import Scorvane.Library

// The song detail's back button: back to where the song was opened from.
IconButton {
    id: root

    required property LibraryState state

    objectName: "detail-back"
    Accessible.name: LibraryTexts.back
    onClicked: root.state.back()

    SvgIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        name: "filled/arrow_back"
        color: root.Theme.palette.text
        transform: Scale { origin.x: 12; xScale: root.LayoutMirroring.enabled ? -1 : 1 }
    }
}
