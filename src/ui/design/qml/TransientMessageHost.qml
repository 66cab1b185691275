import QtQuick
import Scorvane.Design

// The app-wide message bar: one message at a time in a small dark bar 72 dp above the bottom,
// fading in and out (at once under reduced motion). It takes no touches, so they reach the UI
// beneath. The shell places it once, above the account area.
Item {
    id: host

    TransientMessageSource {
        id: source
    }

    MotionValue {
        id: fade
        target: source.shown ? 1 : 0
        animation: Motion.spring(1, 400)
        reduced: host.Theme.reduced
    }

    Rectangle {
        anchors.fill: bar
        radius: 20
        color: source.barColor(host.Theme.palette.dark)
        opacity: bar.opacity
        visible: bar.visible
    }

    Text {
        id: bar
        objectName: "transient-message"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        width: Math.min(implicitWidth, Math.max(host.width - 64, 0))
        leftPadding: 16
        rightPadding: 16
        topPadding: 10
        bottomPadding: 10
        text: source.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: source.textColor
        opacity: fade.value
        visible: opacity > 0
        Accessible.role: Accessible.Notification
        Accessible.name: text
    }
}
