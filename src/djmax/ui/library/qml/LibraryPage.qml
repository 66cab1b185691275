import QtQuick
import Scorvane.Design
import Scorvane.Library

// The library tab: the view chooser (list, packs, by level) above one list of the song list,
// the pack view or the level view (the room's search dock edits the query). A song opens its
// detail page.
ListView {
    id: root

    required property LibraryState state

    objectName: "library-page"
    clip: true
    spacing: 8
    topMargin: 4
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    model: controller.items

    LibraryPageController {
        id: controller
        state: root.state
    }

    // Not a bound file: on Qt 6.4 a list's header in a bound file is never made.
    // qmllint disable unqualified
    // The header and the rows stand at the page's side padding (a vertical list leaves x to its rows).
    header: LibraryPageHeader {
        x: root.PageInsets.side
        width: root.width - 2 * x
        state: root.state
    }

    delegate: LibraryPageRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        state: root.state
        listHeight: root.height
    }
    // qmllint enable unqualified

    onContentYChanged: {
        const index = indexAt(10, contentY + 10)
        if (index < 0)
            return
        const item = itemAtIndex(index)
        const offset = item ? Math.round(contentY - item.y) : 0
        if (root.state.levels)
            root.state.setLevelPosition(index, offset)
        else
            root.state.setListPosition(index, offset)
    }

    PageBackToTop {
        list: root
    }

    Connections {
        target: root.state
        function onContentsChanged() {
            const place = root.state.takeRestore()
            // A map's keys are known only when it runs.
            if (place.index !== undefined) // qmllint disable type
                root.positionViewAtIndex(root.state.levels ? place.levelIndex : place.index, ListView.Beginning)
            const pack = root.state.takePendingPack()
            const at = pack.length > 0 ? controller.indexOfKey("pack:" + pack) : -1
            if (at >= 0)
                root.positionViewAtIndex(at, ListView.Beginning)
        }
    }
}
