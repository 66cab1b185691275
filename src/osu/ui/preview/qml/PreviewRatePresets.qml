pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design

// The rate presets: HT, DC, the original rate, DT and NC, wrapping onto further lines 6 dp apart, each
// selected by the confirmed rate and pitch and enabled once the page has loaded.
Flow {
    id: presets

    required property var controller
    /// The width the chips take on one line.
    readonly property real rowWidth: {
        let sum = 0
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i)
            if (chip !== null)
                sum += chip.implicitWidth
        }
        return sum + Math.max(0, chips.count - 1) * spacing
    }

    spacing: 6

    Repeater {
        id: chips
        model: presets.controller.presets

        PreviewChip {
            required property var modelData
            required property int index
            objectName: "preview-preset:" + modelData.label
            text: modelData.label
            selected: modelData.selected
            enabled: presets.controller.loaded
            onClicked: presets.controller.choosePreset(index)
        }
    }
}
