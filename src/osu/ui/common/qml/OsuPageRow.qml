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

    x: list !== null ? list.PageInsets.side : 0
    width: list !== null ? list.width - 2 * x : 0
    height: loader.item !== null ? (loader.item as Item).implicitHeight : 0

    Loader {
        id: loader
        width: parent.width
        sourceComponent: row.kind === "heading" ? heading : row.kind === "clearance" ? clearance : row.content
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
