pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The room's tab bar: a glass pill of the room's tabs with a glass capsule on the selected one.
// A mouse drag slides the capsule from tab to tab and chooses the tab under the pointer on
// release (leaving the bar cancels); the wheel and Left/Right step through the tabs. Lying along
// the bottom or upright at the side (`vertical`), 68 dp thick. It only reports choices.
FocusScope {
    id: root

    property int selected: 3
    property bool vertical: false
    /// [{value, label, icon}] in display order; the DJMAX room's tabs unless a room gives its own.
    property alias tabs: bar.tabs
    property Item backdrop: null

    signal select(int value)

    implicitWidth: vertical ? 68 : 560
    implicitHeight: vertical ? 264 : 68
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList

    GlassTabBarController {
        id: bar
        selected: root.selected
        barLength: root.vertical ? root.height : root.width
        onSelect: value => root.select(value)
    }
    MotionValue {
        id: position
        target: bar.dragging ? bar.dragPosition : bar.selectedIndex
        animation: bar.dragging ? Motion.snap() : Motion.spring(0.8, 420)
        reduced: root.Theme.reduced
    }
    MotionValue {
        id: press
        target: bar.pressed && !root.Theme.reduced ? 1 : 0
        animation: Motion.spring(0.7, 450)
        reduced: root.Theme.reduced
    }
    MotionValue {
        id: pull
        target: root.Theme.reduced ? 0 : bar.stretch
        animation: Motion.spring(0.7, 500)
        reduced: root.Theme.reduced
    }

    Glass {
        anchors.fill: parent
        backdrop: root.backdrop

        Item {
            id: capsule
            objectName: "tabCapsule"
            readonly property real along: 12 + Math.round(position.value * bar.tabExtent)
            x: root.vertical ? 7 : along
            y: root.vertical ? along : 7
            width: root.vertical ? 54 : bar.tabExtent
            height: root.vertical ? bar.tabExtent : 54
            transform: Scale {
                origin.x: capsule.width / 2
                origin.y: capsule.height / 2
                readonly property real alongScale: 1 + 0.09 * press.value + 0.25 * Math.abs(pull.value)
                readonly property real acrossScale: 1 + 0.04 * press.value - 0.08 * Math.abs(pull.value)
                xScale: root.vertical ? acrossScale : alongScale
                yScale: root.vertical ? alongScale : acrossScale
            }

            Rectangle {
                anchors.fill: parent
                radius: 26
                color: Qt.alpha(root.Theme.palette.accent, 0.10 - 0.04 * Math.min(Math.max(press.value, 0), 1))
                border.width: 1
                border.color: Qt.alpha(root.Theme.palette.ink, 0.35 + 0.65 * Math.min(Math.max(press.value, 0), 1))
            }
        }

        GridLayout {
            anchors.fill: parent
            anchors.leftMargin: root.vertical ? 0 : 12
            anchors.rightMargin: root.vertical ? 0 : 12
            anchors.topMargin: root.vertical ? 12 : 0
            anchors.bottomMargin: root.vertical ? 12 : 0
            flow: root.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rows: root.vertical ? bar.tabs.length : 1
            columns: root.vertical ? 1 : bar.tabs.length
            rowSpacing: 0
            columnSpacing: 0

            Repeater {
                id: items
                model: bar.tabs

                TabItem {
                    required property var modelData
                    required property int index
                    objectName: "tab:" + modelData.value
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                    label: modelData.label
                    icon: modelData.icon
                    chosen: index === bar.selectedIndex
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus()
            bar.press(root.vertical ? mouse.y : mouse.x, root.vertical ? mouse.x : mouse.y)
            mouse.accepted = true
        }
        onPositionChanged: mouse => bar.move(root.vertical ? mouse.y : mouse.x, root.vertical ? mouse.x : mouse.y,
            mouse.x < 0 || mouse.y < 0 || mouse.x > width || mouse.y > height)
        onReleased: mouse => {
            const dragged = bar.dragging
            bar.release()
            if (!dragged) {
                const place = Math.floor(((root.vertical ? mouse.y : mouse.x) - 12) / bar.tabExtent)
                if (place >= 0 && place < bar.tabs.length && containsMouse) {
                    items.itemAt(place).hop()
                    bar.click(place)
                }
            }
        }
        onCanceled: bar.cancel()
        onWheel: wheel => {
            const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            if (delta !== 0)
                bar.step(delta < 0 ? 1 : -1)
        }
    }

    // Arrows with a modifier (Alt+Left is back) are left to the room.
    Keys.onLeftPressed: event => root.stepBy(event, -1, true)
    Keys.onRightPressed: event => root.stepBy(event, 1, true)
    Keys.onUpPressed: event => root.stepBy(event, -1, root.vertical)
    Keys.onDownPressed: event => root.stepBy(event, 1, root.vertical)

    function stepBy(event, steps, along) {
        event.accepted = along && event.modifiers === Qt.NoModifier
        if (event.accepted)
            bar.step(steps)
    }
}
