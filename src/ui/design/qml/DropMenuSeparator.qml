import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A divider between groups of a DropMenu, in the line colour.
T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    topPadding: 6
    bottomPadding: 6

    contentItem: Rectangle {
        implicitWidth: 180
        implicitHeight: 1
        color: control.Theme.palette.line
    }
}
