import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A note or caption: 12 sp in the muted colour, wrapping freely.
Text {
    color: Theme.palette.muted
    font.pixelSize: TypeScale.caption
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Layout.fillWidth: true
}
