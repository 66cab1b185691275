import QtQuick
import Scorvane.Account.Fortune

// The day's grade label (best to restful) in the card's accent.
Text {
    property fortunePalette colors

    objectName: "fortune-grade"
    textFormat: Text.PlainText
    color: colors.accent
    font.pixelSize: 34
    font.weight: Font.Bold
    lineHeightMode: Text.FixedHeight
    lineHeight: 42
}
