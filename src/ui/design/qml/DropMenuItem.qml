import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// One entry of a DropMenu: its text in the text colour, lit under the pointer, while pressed and
// while the keyboard is on it.
T.MenuItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 10
    bottomPadding: 10
    font.pixelSize: TypeScale.body
    opacity: enabled ? 1 : 0.38

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.Theme.palette.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 40
        radius: Corner.small
        color: control.down ? Design.withAlpha(control.Theme.palette.ink, 0.16)
            : control.highlighted ? Design.withAlpha(control.Theme.palette.ink, 0.1)
            : "transparent"
    }
}
