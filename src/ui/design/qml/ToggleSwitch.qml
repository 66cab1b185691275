import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// An on/off switch in the theme: a track in the line colour with a muted knob when off, in the
// ink colour with a knob in the panel colour when on. The knob slides with the selection spring (at once under
// reduced motion). It shows a ring while it has the keyboard focus.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.38

    MotionValue {
        id: knobAt
        target: control.checked ? 1 : 0
        animation: MotionTokens.selectSpring
        reduced: control.Theme.reduced
    }

    indicator: Rectangle {
        objectName: "toggleTrack"
        implicitWidth: 48
        implicitHeight: 28
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.Theme.palette.ink : control.Theme.palette.line
        border.width: control.checked ? 0 : 1
        border.color: control.Theme.palette.muted

        Rectangle {
            objectName: "toggleKnob"
            readonly property real travel: parent.width - width - 8
            width: 20
            height: 20
            radius: 10
            x: 4 + (control.mirrored ? 1 - knobAt.value : knobAt.value) * travel
            y: (parent.height - height) / 2
            color: control.checked ? control.Theme.palette.panel : control.Theme.palette.muted
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            visible: control.visualFocus
            color: "transparent"
            border.width: 2
            border.color: control.Theme.palette.ink
        }
    }

    contentItem: Text {
        rightPadding: control.text.length > 0 && !control.mirrored ? control.indicator.width + 12 : 0
        leftPadding: control.text.length > 0 && control.mirrored ? control.indicator.width + 12 : 0
        visible: control.text.length > 0
        text: control.text
        textFormat: Text.PlainText
        font.pixelSize: TypeScale.body
        color: control.Theme.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
