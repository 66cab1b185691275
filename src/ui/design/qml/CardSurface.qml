import QtQuick
import Scorvane.Design

// The standard card: the panel colour in 12 dp rounded corners and, on the light theme only,
// a 0.75 dp hairline in the line colour. No shadow on either theme.
Rectangle {
    radius: Corner.card
    color: Theme.palette.panel
    border.width: Theme.palette.dark ? 0 : 0.75
    border.color: Theme.palette.line
}
