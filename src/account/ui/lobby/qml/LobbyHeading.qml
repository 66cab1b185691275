import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// The heading row of every lobby page: the back button, the product label above the
// page's title, and what the page puts at the end.
RowLayout {
    id: heading

    property string title
    /// What follows the title, if anything: the heading's own children.
    default property alias trailing: tail.data

    signal back()

    spacing: 8

    IconButton {
        objectName: "lobby-back"
        iconName: "filled/arrow_back"
        iconColor: heading.Theme.palette.ink
        Accessible.name: LobbyPageTexts.back
        // The arrow points the way back, mirrored in a right-to-left layout.
        transform: Scale {
            origin.x: 20
            xScale: heading.LayoutMirroring.enabled ? -1 : 1
        }
        onClicked: heading.back()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        BrandLabel {}

        Heading {
            objectName: "lobby-heading-title"
            Layout.fillWidth: true
            text: heading.title
            elide: Text.ElideRight
        }
    }

    RowLayout {
        id: tail
        spacing: 8
    }
}
