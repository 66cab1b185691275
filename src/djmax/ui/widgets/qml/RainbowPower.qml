import QtQuick
import Scorvane.Design

// A DJ POWER figure: two decimals, 40 sp bold italic, painted with a flowing gradient of
// `colors`, counting up from 0 the first time a figure of its key mode is shown in this run.
FlowText {
    id: root

    property real value
    property int button

    text: count.text
    flowWidth: 220
    font.pixelSize: TypeScale.display
    font.weight: Font.Bold
    font.italic: true

    CountUp {
        id: count
        keys: "power"
        decimals: 2
        key: root.button
        target: root.value
        reduced: root.Theme.reduced
    }
}
