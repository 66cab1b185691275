import QtQuick
import Scorvane.Design

// A text button in the theme's ink, plain or outlined, with press feedback.
Item {
    id: action

    property string text
    property bool outlined: false

    signal clicked()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 40
    scale: press.scale
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: action.clicked()

    PressFeedback {
        id: press
        pressed: area.pressed
        reduced: action.Theme.reduced
    }

    Rectangle {
        anchors.fill: parent
        visible: action.outlined
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: action.Theme.palette.line
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: action.text
        textFormat: Text.PlainText
        color: action.Theme.palette.ink
        font.pixelSize: TypeScale.body
        font.weight: Font.DemiBold
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: action.clicked()
    }
}
