pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Osu.Card

// A number drawn one character at a time, each digit in a cell as wide as the widest digit, so it
// keeps its width while it counts (Qt 6.4 draws no tabular figures).
Row {
    id: number

    property string text
    property font font
    property color color
    /// Added after each character, like a font's letter spacing.
    property real letterSpacing: 0
    property real lineHeight: 0

    readonly property real cell: CardStyle.digitCell(font)

    spacing: letterSpacing

    Repeater {
        model: number.text.length

        Text {
            required property int index
            readonly property string character: number.text.charAt(index)

            width: CardStyle.isDigit(character) ? number.cell : implicitWidth
            height: number.lineHeight > 0 ? number.lineHeight : implicitHeight
            text: character
            textFormat: Text.PlainText
            font: number.font
            color: number.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
