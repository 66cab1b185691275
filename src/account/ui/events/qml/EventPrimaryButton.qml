import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The screen's main action: a filled button the width of its card, at least 50 dp tall.
PushButton {
    variant: "filled"
    textSize: 15
    Layout.fillWidth: true
    Layout.minimumHeight: 50
}
