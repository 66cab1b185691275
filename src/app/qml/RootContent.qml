import QtQuick
import Scorvane.Design

// The root of every window: the account area, then the message bar drawn above it, inside the
// desktop's back sources (Esc, Alt+Left, the mouse's back button, a swipe from a side). Until the
// account hub exists the account area is an empty page in the theme's background.
BackInput {
    id: root
    focus: true

    Rectangle {
        objectName: "account-area"
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    TransientMessageHost {
        anchors.fill: parent
    }
}
