pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The difficulty chooser: one chip per difficulty of the set ("mania · 4K Hard"), the chosen one
// selected, all waiting for the page to load.
Panel {
    id: panel

    required property var controller
    required property var payload

    Heading {
        Layout.fillWidth: true
        text: OsuPreviewTexts.chooseDifficulty
    }

    Flow {
        id: chips
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: panel.payload.chips

            PreviewChip {
                required property var modelData
                objectName: "preview-chip:" + modelData.index
                text: modelData.label
                selected: modelData.selected
                enabled: panel.payload.enabled
                maximumWidth: chips.width
                onClicked: panel.controller.choose(modelData.index)
            }
        }
    }
}
