pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design

// One row of an osu! page list, for the list's delegate: the room's page header for the
// "heading" item, the bottom spacer for "clearance", and `content` for the page's own kinds,
// made with the row (key, kind, payload) in reach. It stands in the list's content column.
Item {
    id: row

    required property string key
    required property string kind
    required property var payload
    /// What the page shows for its own kinds.
    property Component content: null

    readonly property ListView list: ListView.view as ListView
    readonly property Component shown: kind === "heading" ? heading : kind === "clearance" ? clearance : content
    property Item item: null
    property bool completed: false

    x: list !== null ? list.PageInsets.side : 0
    width: list !== null ? list.width - 2 * x : 0
    height: item !== null ? item.implicitHeight : 0

    // The pages' components are bound to their rows, which a Loader cannot make on Qt 6.4: the row
    // makes its item itself, as wide as the row from the start (as a Loader does, so that wrapped
    // text is laid out at its real width).
    function make() {
        if (item !== null)
            item.destroy()
        item = shown !== null ? shown.createObject(row, { "width": row.width }) as Item : null
        if (item !== null)
            item.width = Qt.binding(() => row.width)
    }

    onShownChanged: {
        if (completed)
            make()
    }
    Component.onCompleted: {
        completed = true
        make()
    }

    Component {
        id: heading
        PageHeadingSlot {
            objectName: row.key
        }
    }

    Component {
        id: clearance
        Item {
            objectName: row.key
            implicitHeight: Number(row.payload)
        }
    }
}
