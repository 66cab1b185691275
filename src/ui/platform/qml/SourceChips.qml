pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Platform

// A row of choice chips, 8 dp apart, one per option; the caller keeps the choice.
Row {
    id: chips

    property var options: []
    property string chosen

    signal picked(string option)

    spacing: 8

    Repeater {
        model: chips.options

        ChoiceChip {
            required property string modelData

            objectName: "choiceChip"
            text: modelData
            selected: chips.chosen === modelData
            onClicked: chips.picked(modelData)
        }
    }
}
