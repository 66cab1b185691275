import QtQuick
import QtQuick.Layouts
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

    // The column stands at the page's side padding (a vertical list leaves x to its rows).
    header: ColumnLayout {
        x: root.PageInsets.side
        width: root.width - 2 * x
        spacing: 8

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        Row {
            objectName: "library-views"
            spacing: 6
            bottomPadding: 4
            Repeater {
                model: [{ "label": LibraryTexts.list, "view": 0 }, { "label": LibraryTexts.packs, "view": 1 }, { "label": LibraryTexts.byLevel, "view": 2 }]
                FilterChip {
                    required property var modelData
                    objectName: "library-view:" + modelData.label
                    text: modelData.label
                    bright: root.Theme.palette.accent
                    tone: root.Theme.palette.ink
                    selected: modelData.view === 2 ? root.state.levels : !root.state.levels && root.state.grid === (modelData.view === 1)
                    onClicked: {
                        root.state.levels = modelData.view === 2
                        if (modelData.view !== 2)
                            root.state.grid = modelData.view === 1
                    }
                }
            }
        }
    }

    delegate: LibraryPageRow {
        x: root.PageInsets.side
        width: root.width - 2 * x
        state: root.state
        listHeight: root.height
    }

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
