import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A round button that shows one icon of the shipped set (`iconName`, in `iconColor`), or the items
// given as its children. It lights up under the pointer and while pressed, and shows a ring while
// it has the keyboard focus. Name it for assistive tools with Accessible.name.
T.AbstractButton {
    id: control

    property string iconName
    property color iconColor: control.Theme.palette.text
    property int iconSize: 24

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.Button

    contentItem: Item {
        SvgIcon {
            anchors.centerIn: parent
            visible: control.iconName.length > 0
            width: control.iconSize
            height: control.iconSize
            name: control.iconName
            color: control.iconColor
        }
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Design.withAlpha(control.Theme.palette.text, 0.14)
            : control.hovered ? Design.withAlpha(control.Theme.palette.text, 0.08)
            : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: control.Theme.palette.ink
    }
}
