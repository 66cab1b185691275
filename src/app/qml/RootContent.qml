import QtQuick
import Scorvane.Design

// The root of every window: the account area, with the message bar drawn above it. Until the
// account hub exists the account area is an empty page in the theme's background.
Item {
    id: root

    Rectangle {
        objectName: "account-area"
        anchors.fill: parent
        color: root.Theme.palette.bg
    }
}
