import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A check box in the theme: an outlined box in the muted colour when clear, filled with the ink
// colour and ticked in the panel colour when checked, with an optional label in the text colour
// after it.
// It shows a ring while it has the keyboard focus.
T.CheckBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 8
    spacing: 12
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.38

    indicator: Rectangle {
        objectName: "tickBoxIndicator"
        implicitWidth: 20
        implicitHeight: 20
        x: control.text.length > 0
            ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
            : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 4
        color: control.checked ? control.Theme.palette.ink : "transparent"
        border.width: control.checked ? 0 : 2
        border.color: control.Theme.palette.muted

        SvgIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: control.checked
            name: "filled/check"
            color: control.Theme.palette.panel
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 8
            visible: control.visualFocus
            color: "transparent"
            border.width: 2
            border.color: control.Theme.palette.ink
        }
    }

    contentItem: Text {
        leftPadding: control.text.length > 0 && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.text.length > 0 && control.mirrored ? control.indicator.width + control.spacing : 0
        visible: control.text.length > 0
        text: control.text
        textFormat: Text.PlainText
        font.pixelSize: TypeScale.body
        color: control.Theme.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
