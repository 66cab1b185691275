import QtQuick
import Scorvane.Design

// A button of the B100 page: the theme's button, outlined unless told otherwise, 36 dp tall.
PushButton {
    variant: "outlined"
    implicitHeight: 36
    Accessible.name: text
}
