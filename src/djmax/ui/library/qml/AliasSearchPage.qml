import QtQuick
import Scorvane.Library

// The "alias-search" page: the key mode and the search field, then the matched songs with the
// player's records and their aliases.
ListView {
    id: root

    required property AliasSearchController page

    objectName: "aliasSearchPage"
    model: page.items
    spacing: 10
    reuseItems: false
    // No current row: a list gives its current row the focus, which would take it from the field.
    currentIndex: -1
    keyNavigationEnabled: false

    // Another query's matches move rows about; the list starts over at its top, under the field.
    Connections {
        target: root.page
        function onRestarted() {
            root.positionViewAtBeginning()
        }
    }

    // Not a bound file: on Qt 6.4 a list's header in a bound file is never made.
    // qmllint disable unqualified
    header: AliasSearchControls {
        width: ListView.view.width
        page: root.page
    }

    delegate: AliasSearchRow {
        width: ListView.view.width
        page: root.page
    }
    // qmllint enable unqualified
}
