pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Card

// The five-step level meter: dots stacked top (5) to bottom (1) that light up to the level, each
// swelling as it grows, one after another from the bottom.
Column {
    id: meter

    property var dots: []
    property string description
    readonly property var look: CardStyle.theme(Theme.palette)

    objectName: "osu-level"
    spacing: 4
    Accessible.role: Accessible.Indicator
    Accessible.name: description

    Repeater {
        model: meter.dots

        Item {
            id: dot
            required property var modelData
            required property int index

            objectName: "osu-level-dot:" + (5 - index)
            width: 6
            height: 6
            Accessible.ignored: true

            CardGrow {
                id: grow
                key: dot.modelData.key
                target: dot.modelData.target
                delay: dot.modelData.delay
                duration: 260
                reduced: dot.Theme.reduced
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: CardStyle.dotColor(meter.look.dotOff, meter.look.osuBlue, grow.value)
                scale: CardStyle.dotScale(grow.value)
            }
        }
    }
}
