import QtQuick
import Scorvane.Design
import Scorvane.Share
import Scorvane.App

// The room's page for "alias-search": the alias search kept beside the room, so the query and its
// matches stay while other pages show.
Item {
    // Not "page": inside the list that names the list's own controller.
    id: route

    // The DjmaxRoomController that loads this page.
    property QtObject room: null

    objectName: "alias-search-route"

    RoomAliasSearch {
        id: link
        room: route.room
    }

    // The list keeps the page's side padding, centred on wide windows.
    Loader {
        x: route.PageInsets.side
        y: 16
        width: route.width - 2 * x
        height: route.height - 16
        active: link.page !== null
        sourceComponent: AliasSearchPage {
            page: link.page
            bottomMargin: route.PageInsets.bottom + 24
        }
    }
}
