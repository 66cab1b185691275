import QtQuick
import Scorvane.Design

// A round glass button with an up arrow. When `shown` turns true it fades, grows and rises
// into view over 180 ms; when it turns false it stops taking taps, focus and assistive
// technology at once and sinks away over 140 ms, then takes no space. The caller places it
// and scrolls in `clicked`.
Item {
    id: root

    property bool shown: false
    property Item backdrop: null
    readonly property real progress: motion.value

    signal clicked()

    visible: shown || progress > 0
    implicitWidth: visible ? 52 : 0
    implicitHeight: visible ? 52 : 0
    activeFocusOnTab: shown
    Accessible.ignored: !shown
    Accessible.role: Accessible.Button
    Accessible.name: controller.label
    Accessible.onPressAction: if (root.shown) root.clicked()
    Keys.onSpacePressed: if (root.shown) root.clicked()
    Keys.onReturnPressed: if (root.shown) root.clicked()

    onShownChanged: {
        if (!shown) {
            focus = false
        }
        motion.animateTo(shown ? 1 : 0, Motion.unlessReduced(Theme.reduced, Motion.tween(shown ? 180 : 140)))
    }
    Component.onCompleted: motion.snapTo(shown ? 1 : 0)

    BackToTopController {
        id: controller
        shown: root.shown
    }
    GlassStyle {
        id: style
        frost: root.Theme.glassFrost
    }
    MotionValue {
        id: motion
        reduced: root.Theme.reduced
    }

    Item {
        objectName: "backToTopFace"
        width: 52
        height: 52
        opacity: root.progress
        scale: 0.92 + 0.08 * root.progress
        transform: Translate { y: 8 * (1 - root.progress) }

        GlassEffect {
            anchors.fill: parent
            backdrop: root.backdrop
            radius: 26
            frost: root.Theme.glassFrost
            refractionHeight: 12
            refractionAmount: 14
            shadowRadius: 6
        }
        Rectangle {
            objectName: "backToTopPanel"
            anchors.fill: parent
            radius: 26
            color: Design.withAlpha(Theme.palette.panel, style.buttonPanelAlpha)
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: Design.withAlpha(Theme.palette.accent, 0.12)
        }
        GlassHighlight {
            anchors.fill: parent
            radius: 26
        }
        SvgIcon {
            anchors.centerIn: parent
            name: "filled/arrow_upward"
            color: Theme.palette.ink
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.shown
        onClicked: root.clicked()
    }
}
