import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A button in the theme: "filled" in the accent with a navy label, "outlined" in the line colour,
// or "text", a plain label; outlined and text labels are in the ink colour. An icon of the shipped
// set (`iconName`, 18 dp, in the label's colour) stands before the label, or after it with
// `iconAfter`. While disabled its label turns muted, over a faint fill for a filled one: greyed,
// yet readable at 4.5:1 like every other text. It shrinks a little while pressed and shows a ring
// while it has the keyboard focus.
T.Button {
    id: control

    // "filled", "outlined" or "text".
    property string variant: "text"
    property int textSize: TypeScale.body
    property string iconName
    property bool iconAfter: false

    readonly property bool filled: variant === "filled"

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: variant === "text" ? 12 : 20
    rightPadding: leftPadding
    topPadding: 8
    bottomPadding: 8
    focusPolicy: Qt.StrongFocus
    font.pixelSize: textSize
    font.weight: Font.Medium
    scale: press.scale

    PressFeedback {
        id: press
        pressed: control.down
        reduced: control.Theme.reduced
    }

    // Replaces the style's item, so there is nothing to defer.
    contentItem: Text { // qmllint disable deferred-property-id
        id: label

        readonly property bool iconShown: control.iconName.length > 0
        // Where the centred text starts, so the icon keeps beside it in a wide button.
        readonly property real textStart: leftPadding + Math.max(0, (width - leftPadding - rightPadding - contentWidth) / 2)

        objectName: "buttonLabel"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: !control.enabled ? control.Theme.palette.muted
            : control.filled ? control.Theme.palette.onAccent : control.Theme.palette.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        leftPadding: iconShown && !control.iconAfter ? icon.width + 6 : 0
        rightPadding: iconShown && control.iconAfter ? icon.width + 6 : 0

        SvgIcon {
            id: icon
            objectName: "buttonIcon"
            visible: label.iconShown
            width: 18
            height: 18
            x: control.iconAfter ? label.textStart + label.contentWidth + 6 : label.textStart - width - 6
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            color: label.color
        }
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: height / 2
        color: control.filled && !control.enabled ? Design.withAlpha(control.Theme.palette.text, 0.08)
            : control.filled ? control.Theme.palette.accent
            : control.down ? Design.withAlpha(control.Theme.palette.ink, 0.14)
            : control.hovered ? Design.withAlpha(control.Theme.palette.ink, 0.08)
            : "transparent"
        border.width: control.visualFocus ? 2 : (control.variant === "outlined" ? 1 : 0)
        border.color: control.visualFocus ? control.Theme.palette.ink : control.Theme.palette.line
    }
}
