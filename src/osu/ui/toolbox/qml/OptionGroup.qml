pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A titled group of the options card: the title in the muted colour, 6 dp above its chips, which
// wrap 8 dp apart.
ColumnLayout {
    id: group

    property var controller
    property var model

    spacing: 6

    Text {
        text: group.model.title
        textFormat: Text.PlainText
        color: group.Theme.palette.muted
        font.pixelSize: TypeScale.caption
        font.weight: Font.Medium
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: group.model.chips
            OptionChip {
                required property var modelData
                label: modelData.label
                tag: modelData.tag
                selected: modelData.selected
                onTapped: group.controller.choose(modelData.group, modelData.value)
            }
        }
    }
}
