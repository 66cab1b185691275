pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Account.Fortune

// One column of advice: the good label in the good colour or the avoid label in the avoid colour, then its lines. A
// positioner rather than a layout: the lines come from a repeater, which a layout made while its
// dialog opens would leave unplaced.
Column {
    id: root

    property bool good: true
    property var items: []
    property fortunePalette colors

    spacing: 6

    Text {
        objectName: root.good ? "fortune-good-heading" : "fortune-avoid-heading"
        text: root.good ? FortunePageTexts.good : FortunePageTexts.avoid
        textFormat: Text.PlainText
        color: root.good ? root.colors.good : root.colors.avoid
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    Repeater {
        model: root.items

        Text {
            required property string modelData

            objectName: root.good ? "fortune-good-line" : "fortune-avoid-line"
            width: root.width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.colors.text
            font.pixelSize: 13
            lineHeightMode: Text.FixedHeight
            lineHeight: 20
        }
    }
}
