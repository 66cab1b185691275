pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.B100

// The "b100-image" page: options, progress or failure, the size line, zoom and the preview regions
// of the export the room hands in. The page keeps nothing; its controller reads and drives the export.
ListView {
    id: root

    required property B100Export exporter
    readonly property B100ImagePage page: B100ImagePage {
        exporter: root.exporter
    }

    model: page.items
    reuseItems: false

    // The strips of the preview join without gaps; the other items stand 12 apart.
    delegate: B100PageRow {
        page: root.page
        listHeight: root.height
        width: ListView.view.width
    }
}
