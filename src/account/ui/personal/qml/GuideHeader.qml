pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's top block: the back arrow (from the second step on, coming and going with a fade
// and a widening), the product label and the step chip ("2 / 4"), over a bar of four segments
// whose fill moves over 420 ms when the step changes (at once under reduced motion).
ColumnLayout {
    id: root

    required property int step
    property bool backEnabled: true
    property string chip
    property string description

    signal back()

    objectName: "guide-header"
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.minimumHeight: 48
        spacing: 0

        Item {
            id: backSlot
            objectName: "guide-back-slot"
            clip: true
            implicitWidth: backButton.implicitWidth * reveal.value
            implicitHeight: backButton.implicitHeight
            visible: reveal.value > 0
            opacity: fade.value

            MotionValue {
                id: reveal
                target: root.step > 0 ? 1 : 0
                animation: Motion.tween(200)
                reduced: root.Theme.reduced
            }
            MotionValue {
                id: fade
                target: root.step > 0 ? 1 : 0
                animation: root.step > 0 ? Motion.tween(220) : Motion.tween(150)
                reduced: root.Theme.reduced
            }

            IconButton {
                id: backButton
                objectName: "guide-back"
                // Widening from its end edge: the arrow stays at the slot's end while it grows.
                anchors.right: parent.right
                enabled: root.backEnabled && root.step > 0
                opacity: 1
                iconName: "filled/arrow_back"
                iconColor: root.Theme.palette.text
                Accessible.name: PersonalTexts.previousStep
                onClicked: root.back()
            }
        }

        BrandLabel {
            Layout.fillWidth: true
            Layout.leftMargin: root.step === 0 ? 4 : 0
        }

        Rectangle {
            objectName: "guide-step-chip"
            implicitWidth: chipText.implicitWidth + 20
            implicitHeight: chipText.implicitHeight + 8
            radius: Corner.pill
            color: Design.withAlpha(root.Theme.palette.accent, root.Theme.palette.dark ? 0.14 : 0.22)

            Text {
                id: chipText
                anchors.centerIn: parent
                text: root.chip
                textFormat: Text.PlainText
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.caption
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: bar
        objectName: "guide-progress"
        readonly property real gap: 6
        readonly property real segment: (width - 3 * gap) / 4
        readonly property real progress: fill.value

        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        implicitHeight: 4
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.description

        MotionValue {
            id: fill
            target: root.step + 1
            animation: Motion.tween(420)
            reduced: root.Theme.reduced
        }

        Repeater {
            model: 4

            Rectangle {
                id: segment

                required property int index

                x: index * (bar.segment + bar.gap)
                width: bar.segment
                height: bar.height
                radius: height / 2
                color: root.Theme.palette.line

                Rectangle {
                    objectName: "guide-progress-fill"
                    readonly property real fraction: Math.max(0, Math.min(1, bar.progress - segment.index))
                    visible: fraction > 0
                    width: parent.width * fraction
                    height: parent.height
                    radius: parent.radius
                    color: root.Theme.palette.ink
                }
            }
        }
    }
}
