import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Context
import Scorvane.Library

// The room's page for "alias-search": the library's alias search, kept with the library so the query
// and its matches stay while other pages show.
Item {
    // Not "page": inside the list that names the list's own controller.
    id: route

    property DjmaxRoomView view
    property LibraryRoom screen

    objectName: "alias-search-route"

    // The list keeps the page's side padding, centred on wide windows.
    Loader {
        x: route.PageInsets.side
        y: 16
        width: route.width - 2 * x
        height: route.height - 16
        active: route.screen !== null
        // Not a bound file: a Loader on Qt 6.4 cannot create a bound component.
        // qmllint disable unqualified
        sourceComponent: AliasSearchPage {
            page: route.screen.aliasSearch
            bottomMargin: route.PageInsets.bottom + 24
        }
        // qmllint enable unqualified
    }
}
