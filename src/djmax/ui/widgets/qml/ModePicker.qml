pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// The key-mode picker: four equal picture chips, 4B to 8B, 8 dp apart. The chip of
// `selected` has a 2 dp ink border and sits 2 dp higher; every tap reports its mode, also on
// the chip already selected.
RowLayout {
    id: root

    property int selected

    signal select(int mode)

    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    spacing: 8

    ModeChipsModel {
        id: modes
    }

    Repeater {
        model: modes.chips

        Item {
            id: chip

            required property var modelData
            readonly property int mode: modelData.mode
            readonly property bool chosen: mode === root.selected
            readonly property string caption: modelData.caption

            objectName: "modeChip" + mode
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 54
            Layout.alignment: Qt.AlignTop
            scale: press.scale
            transform: Translate { y: -2 * lift.value }
            Accessible.role: Accessible.Button
            Accessible.name: caption
            Accessible.checkable: true
            Accessible.checked: chosen
            Accessible.onPressAction: root.select(mode)

            MotionColor {
                id: borderColor
                target: chip.chosen ? Theme.palette.ink : Theme.palette.line
                animation: Motion.tween(200)
                reduced: root.Theme.reduced
            }
            MotionValue {
                id: borderWidth
                target: chip.chosen ? 2 : 1
                animation: Motion.tween(200)
                reduced: root.Theme.reduced
            }
            MotionValue {
                id: lift
                target: chip.chosen ? 1 : 0
                animation: Motion.spring(0.55, 500)
                reduced: root.Theme.reduced
            }
            PressFeedback {
                id: press
                pressed: area.pressed
                reduced: root.Theme.reduced
            }

            RoundedClip {
                anchors.fill: parent
                radius: Corner.tag

                Image {
                    anchors.fill: parent
                    source: chip.modelData.image
                    fillMode: Image.PreserveAspectCrop
                    Accessible.ignored: true
                }

                ModeLabel {
                    anchors.fill: parent
                    text: chip.caption
                }
            }

            Rectangle {
                objectName: "modeBorder"
                anchors.fill: parent
                color: "transparent"
                radius: Corner.tag
                border.color: borderColor.value
                border.width: borderWidth.value
            }

            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: root.select(chip.mode)
            }
        }
    }
}
