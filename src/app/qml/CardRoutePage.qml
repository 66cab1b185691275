import QtQuick
import Scorvane.Design
import Scorvane.Share
import Scorvane.App

// The room's page for "profile-card": the page header, then the player card editor kept beside the
// room, with its key mode, preview, save and share, and style controls.
Item {
    id: page

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    readonly property CardRoomFeed feed: link.feed

    objectName: "profile-card-route"

    RoomCard {
        id: link
        room: page.room
    }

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
        active: page.feed !== null
        sourceComponent: ProfileCardPage {
            editor: link.feed.editor
        }
    }
}
