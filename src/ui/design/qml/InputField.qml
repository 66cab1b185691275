import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A one-line text field in the theme: text in the text colour on the panel, the placeholder in
// the muted colour, an outline in the muted colour that turns to the ink colour while it has the
// focus and to the error colour while `invalid`.
T.TextField {
    id: control

    property bool invalid: false

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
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
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 44
        radius: Corner.small
        color: control.Theme.palette.panel
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? control.Theme.palette.error
            : control.activeFocus ? control.Theme.palette.ink
            : control.Theme.palette.muted
    }
}
