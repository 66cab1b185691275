import QtQuick
import Scorvane.Design

// A section heading: 18 sp, semi-bold, in the text colour.
Text {
    color: Theme.palette.text
    font.pixelSize: TypeScale.heading
    font.weight: Font.DemiBold
    textFormat: Text.PlainText
}
