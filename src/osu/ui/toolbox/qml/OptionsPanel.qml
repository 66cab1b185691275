import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The analysis options card: a header with the options' summary that opens the option groups below it
// (algorithm, rate with its presets and fine slider, OD, conversion, MSD version) and a reset.
// Every change goes to the controller, which stores it and analyses again.
CardSurface {
    id: card

    property var controller
    property var payload
    readonly property bool open: controller !== null && controller.optionsOpen

    radius: Corner.large
    clip: true
    implicitHeight: header.implicitHeight + body.implicitHeight * grow.value

    MotionValue {
        id: arrow
        target: card.open ? 180 : 0
        animation: Motion.tween(200, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }
    MotionValue {
        id: grow
        target: card.open ? 1 : 0
        animation: Motion.tween(240, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }
    MotionValue {
        id: fade
        target: card.open ? 1 : 0
        animation: Motion.tween(card.open ? 220 : 150, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }

    Item {
        id: header
        objectName: "osu-options"
        width: card.width
        implicitHeight: headerRow.implicitHeight + 28
        scale: press.scale
        Accessible.role: Accessible.Button
        Accessible.name: OsuToolboxTexts.options
        Accessible.description: card.open ? OsuToolboxTexts.expanded : OsuToolboxTexts.collapsed
        Accessible.onPressAction: card.controller.optionsOpen = !card.open

        PressFeedback {
            id: press
            pressed: headerTap.pressed
            reduced: card.Theme.reduced
        }

        RowLayout {
            id: headerRow
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 12

            IconTile {
                size: 28
                icon: "outlined/tune"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: OsuToolboxTexts.options
                    textFormat: Text.PlainText
                    color: card.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    font.weight: Font.Medium
                }
                Note {
                    objectName: "osu-options-summary"
                    Layout.fillWidth: true
                    text: card.payload.summary
                }
            }
            SvgIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "filled/expand_more"
                color: card.Theme.palette.muted
                rotation: arrow.value
                Accessible.ignored: true
            }
        }

        MouseArea {
            id: headerTap
            anchors.fill: parent
            onClicked: card.controller.optionsOpen = !card.open
        }
    }

    Loader {
        id: body
        y: header.height - (1 - grow.value) * (body.implicitHeight)
        width: card.width
        opacity: fade.value
        active: card.open || grow.value > 0
        visible: active
        // qmllint disable unqualified
        // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
        sourceComponent: OptionsBody {
            controller: card.controller
            payload: card.payload
        }
        // qmllint enable unqualified
    }
}
