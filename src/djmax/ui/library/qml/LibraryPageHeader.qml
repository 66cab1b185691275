pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The library tab's header: the page heading and the view chooser (list, packs, by level).
ColumnLayout {
    id: root

    required property LibraryState state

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
