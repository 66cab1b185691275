import QtQuick
import Scorvane.Design

// The account screens' button: "filled" in the primary colour, "outlined" with a hairline, or
// "text" alone; at least 48 dp high when asked. While disabled it is inert and greyed, a muted
// label over a faint fill for a filled one, yet readable at 4.5:1 like every other text.
Item {
    id: button

    property string text
    // An icon name of the design kit shown in place of the text, which then only names the button.
    property string icon
    property string kind: "text"
    property bool selected: false
    property bool bold: kind === "filled" || selected
    property color tint: Theme.palette.ink
    readonly property color primary: Theme.palette.dark ? Theme.palette.accent : Theme.palette.ink

    signal clicked()

    implicitWidth: icon.length > 0 ? 40 : label.implicitWidth + 32
    implicitHeight: 40
    scale: press.scale
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (button.enabled) button.clicked()

    PressFeedback {
        id: press
        pressed: area.pressed
        reduced: button.Theme.reduced
    }

    Rectangle {
        anchors.fill: parent
        visible: button.kind !== "text"
        radius: 12
        color: button.kind === "filled" && !button.enabled ? Design.withAlpha(button.Theme.palette.text, 0.08)
            : button.kind === "filled" ? button.primary
            : button.selected ? button.Theme.palette.line : "transparent"
        border.width: button.kind === "outlined" ? 1 : 0
        border.color: button.Theme.palette.line
    }

    SvgIcon {
        visible: button.icon.length > 0
        anchors.centerIn: parent
        name: button.icon
        color: button.enabled ? button.tint : button.Theme.palette.muted
    }

    Text {
        id: label
        objectName: "accountButtonLabel"
        visible: button.icon.length === 0
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        text: button.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: !button.enabled ? button.Theme.palette.muted
            : button.kind === "filled" ? button.Theme.palette.bg : button.tint
        font.pixelSize: TypeScale.body
        font.weight: button.bold ? Font.Bold : Font.Normal
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
