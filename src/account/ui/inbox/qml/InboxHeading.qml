import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Inbox

// The heading row of both inbox screens: the back button, the product label above the
// screen's title, and the screen's own actions at the end.
RowLayout {
    id: heading

    property string title
    /// What follows the title, if anything.
    property Component actions: null

    signal back()

    spacing: 8

    IconButton {
        objectName: "inbox-back"
        iconName: "filled/arrow_back"
        iconColor: heading.Theme.palette.ink
        Accessible.name: InboxPageTexts.back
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
            objectName: "inbox-heading-title"
            Layout.fillWidth: true
            text: heading.title
            elide: Text.ElideRight
        }
    }

    Loader {
        objectName: "inbox-heading-actions"
        active: heading.actions !== null
        sourceComponent: heading.actions
    }
}
