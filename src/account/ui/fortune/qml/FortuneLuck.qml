import QtQuick
import Scorvane.Account.Fortune

// The day's luck out of 100: the caption over the value and " / 100", which sits 5 dp above the
// row's bottom edge.
Column {
    id: root

    property int luck
    property fortunePalette colors

    objectName: "fortune-luck"
    spacing: 2

    Text {
        text: FortunePageTexts.luck
        textFormat: Text.PlainText
        color: root.colors.muted
        font.pixelSize: 11
    }

    Row {
        Text {
            id: value
            objectName: "fortune-luck-value"
            text: root.luck.toString()
            textFormat: Text.PlainText
            color: root.colors.text
            font.pixelSize: 34
            font.weight: Font.Bold
            lineHeightMode: Text.FixedHeight
            lineHeight: 42
        }
        Text {
            y: value.height - height - 5
            text: " / 100"
            textFormat: Text.PlainText
            color: root.colors.muted
            font.pixelSize: 11
        }
    }
}
