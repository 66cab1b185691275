import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design
import Scorvane.Osu.Preview

// The falling speed of the playback settings, for mania: the slider, the typed speed with apply,
// the default of 20 and the note. Its own values start again from the speed each time it is made.
ColumnLayout {
    id: mania

    required property var controller
    property bool loaded: false

    property var speedHeld: null
    readonly property int speed: mania.controller.scrollSpeed
    readonly property bool typedValid: mania.controller.scrollTextValid(field.text)

    function apply() {
        if (mania.controller.applyScroll(field.text))
            field.focus = false
    }

    // Any change of the speed replaces what was typed.
    onSpeedChanged: field.text = String(speed)

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Design.withAlpha(mania.Theme.palette.line, 0.6)
    }

    RowLayout {
        Layout.fillWidth: true

        Heading {
            Layout.fillWidth: true
            text: OsuPreviewTexts.maniaSpeed
        }
        Note {
            objectName: "preview-scroll-header"
            Layout.fillWidth: false
            text: String(mania.controller.roundSpeed(speedSlider.value))
        }
    }

    TrackSlider {
        id: speedSlider
        objectName: "preview-scroll-slider"
        Layout.fillWidth: true
        from: 1
        to: 40
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        enabled: mania.loaded
        value: mania.speedHeld !== null ? mania.speedHeld : mania.speed
        Accessible.name: OsuPreviewTexts.maniaSpeed
        onMoved: {
            mania.speedHeld = value
            if (!pressed) {
                mania.speedHeld = null
                mania.controller.commitScroll(value)
            }
        }
        onPressedChanged: {
            if (!pressed && mania.speedHeld !== null) {
                const held = mania.speedHeld
                mania.speedHeld = null
                mania.controller.commitScroll(held)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        InputField {
            id: field
            objectName: "preview-scroll-field"
            Layout.fillWidth: true
            label: OsuPreviewTexts.speedRange
            Accessible.name: OsuPreviewTexts.speedRange
            inputMethodHints: Qt.ImhDigitsOnly
            enabled: mania.loaded
            invalid: !mania.typedValid
            text: String(mania.speed)
            onTextEdited: {
                const kept = mania.controller.filterScroll(text)
                if (kept !== text)
                    text = kept
            }
            onAccepted: mania.apply()
        }
        PushButton {
            objectName: "preview-scroll-apply"
            Layout.topMargin: field.labelRoom
            text: OsuPreviewTexts.apply
            enabled: mania.loaded && mania.typedValid
            onClicked: mania.apply()
        }
        PushButton {
            objectName: "preview-scroll-default"
            Layout.topMargin: field.labelRoom
            text: OsuPreviewTexts.defaultSpeed
            enabled: mania.loaded
            onClicked: mania.controller.defaultScroll()
        }
    }

    Note {
        Layout.fillWidth: true
        text: OsuPreviewTexts.speedNote
    }
}
