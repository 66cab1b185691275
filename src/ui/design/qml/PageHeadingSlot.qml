import QtQuick
import Scorvane.Design

// Where a page puts the header row its host offers (PageHeading.header), usually as the first row
// of its list and as wide as the rows, with `gap` below it where the list does not space its header
// from the rows; it takes no room where the host offers none.
Item {
    id: root

    property real gap: 0
    readonly property Item header: loader.item as Item

    objectName: "pageHeadingSlot"
    visible: header !== null
    implicitHeight: header !== null ? header.implicitHeight + gap : 0

    Loader {
        id: loader
        width: parent.width
        sourceComponent: root.PageHeading.header

        // The host's header reaches a page once the page hangs in its host, after its list was
        // laid out; the list keeps its rows in place and lays the late header out above its top. A
        // list whose first row was at its top starts again from its beginning, header first.
        onLoaded: {
            const list = root.ListView.view
            if (list !== null && Math.abs(list.contentY + list.topMargin - (list.originY + root.height)) < 1)
                list.contentY = list.originY - list.topMargin
        }
    }
}
