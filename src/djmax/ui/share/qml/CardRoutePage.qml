import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Share

// The room's page for "profile-card": the page header, then the player card editor kept with the
// room's share screen, with its key mode, preview, save and share, and style controls.
Item {
    id: page

    property DjmaxRoomView view
    property ShareRoom screen

    objectName: "profile-card-route"

    // The header and the editor keep the page's side padding, centred on wide windows.
    PageHeadingSlot {
        id: heading
        x: page.PageInsets.side
        width: page.width - 2 * x
    }

    Loader {
        x: page.PageInsets.side
        y: heading.visible ? heading.height : 16
        width: page.width - 2 * x
        height: page.height - y - 16
        active: page.screen !== null && page.screen.editor !== null
        // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
        // qmllint disable unqualified
        sourceComponent: ProfileCardPage {
            editor: page.screen.editor
        }
        // qmllint enable unqualified
    }
}
