import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The library header's controls: the release-order toggle (hidden in the level view) and the
// filter button, which opens the filter sheet.
RowLayout {
    id: root

    required property LibraryState state
    property bool showSort: true

    spacing: 4

    PushButton {
        objectName: "library-sort"
        visible: root.showSort
        text: root.state.newest ? LibraryTexts.newestFirst : LibraryTexts.oldestFirst
        textSize: TypeScale.caption
        onClicked: root.state.newest = !root.state.newest
    }

    IconButton {
        objectName: "library-filter"
        Accessible.name: root.state.filterDescription
        onClicked: sheet.open()

        SvgIcon {
            objectName: "library-filter-glyph"
            anchors.centerIn: parent
            width: 24
            height: 24
            name: "outlined/filter_list"
            color: root.state.activeCount > 0 ? root.Theme.palette.ink : root.Theme.palette.muted
        }
    }

    FilterSheet {
        id: sheet
        state: root.state
    }
}
