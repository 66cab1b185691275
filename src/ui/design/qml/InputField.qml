import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A one-line text field in the theme: text in the text colour on the panel, the placeholder in
// the muted colour, an outline in the muted colour that turns to the ink colour while it has the
// focus and to the error colour while `invalid`, with `radius` corners. A `label` names the field:
// inside it while it is empty and unfocused, then on its outline once it holds text or the focus,
// so a filled field still says what it holds; the placeholder shows only under a raised label.
T.TextField {
    id: control

    property bool invalid: false
    property string label
    property real radius: Corner.small
    readonly property bool labelRaised: label !== "" && (activeFocus || length > 0 || preeditText !== "")
    // The raised label stands half over the outline, so a labelled field keeps room above it.
    readonly property real labelRoom: label !== "" ? 7 : 0

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topInset: labelRoom
    topPadding: 8 + labelRoom
    bottomPadding: 8
    font.pixelSize: TypeScale.body
    color: control.Theme.palette.text
    placeholderTextColor: control.Theme.palette.muted
    selectionColor: Design.withAlpha(control.Theme.palette.ink, 0.35)
    selectedTextColor: control.Theme.palette.text
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    opacity: enabled ? 1 : 0.38

    Text {
        id: placeholder
        objectName: "inputPlaceholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.label !== "" && !control.labelRaised ? control.label : control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
        elide: Text.ElideRight
    }

    Rectangle {
        visible: control.labelRaised
        x: 8
        y: control.labelRoom - height / 2
        width: raised.implicitWidth + 8
        height: raised.implicitHeight
        color: control.Theme.palette.panel

        Text {
            id: raised
            objectName: control.objectName + ":label"
            x: 4
            text: control.label
            textFormat: Text.PlainText
            color: control.invalid ? control.Theme.palette.error
                : control.activeFocus ? control.Theme.palette.ink
                : control.Theme.palette.muted
            font.pixelSize: TypeScale.label
        }
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 44
        radius: control.radius
        color: control.Theme.palette.panel
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? control.Theme.palette.error
            : control.activeFocus ? control.Theme.palette.ink
            : control.Theme.palette.muted
    }
}
