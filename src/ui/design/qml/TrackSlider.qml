import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A horizontal slider in the theme: a track in the line colour filled in the ink colour up to a
// round handle in the ink colour, with a ring while it has the keyboard focus.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 6
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.38

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: control.Theme.palette.ink
        border.width: control.visualFocus ? 3 : 0
        border.color: Design.withAlpha(control.Theme.palette.ink, 0.4)
    }

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: 2
        color: control.Theme.palette.line

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: control.Theme.palette.ink
        }
    }
}
