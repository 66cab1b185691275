import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The playback settings: the rate (header, presets, slider), whether the pitch follows it, the
// status of a rate change with its retry, and for mania the falling speed (slider, field, apply,
// the default of 20). Its rows stand in the caller's column at the caller's spacing; every control waits
// for the page to load. The sliders keep their own value while dragged and act once let go.
ColumnLayout {
    id: settings

    required property var controller
    readonly property bool loaded: controller.loaded

    // The rate slider's value while it is held, else none.
    property var rateHeld: null

    function commitRate(value) {
        settings.rateHeld = null
        settings.controller.commitRate(value)
    }

    RowLayout {
        Layout.fillWidth: true

        Heading {
            Layout.fillWidth: true
            text: OsuPreviewTexts.playbackRate
        }
        Note {
            objectName: "preview-rate-header"
            Layout.fillWidth: false
            text: settings.controller.rateText(rateSlider.value)
        }
    }

    PreviewRatePresets {
        Layout.fillWidth: true
        controller: settings.controller
    }

    TrackSlider {
        id: rateSlider
        objectName: "preview-rate-slider"
        Layout.fillWidth: true
        from: 0.1
        to: 2.0
        enabled: settings.loaded
        value: settings.rateHeld !== null ? settings.rateHeld : settings.controller.rateDraft
        Accessible.name: OsuPreviewTexts.playbackRate
        onMoved: {
            settings.rateHeld = value
            // Keys move it without a drag: each step counts as let go.
            if (!pressed)
                settings.commitRate(value)
        }
        onPressedChanged: {
            if (!pressed && settings.rateHeld !== null)
                settings.commitRate(settings.rateHeld)
        }
    }

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: OsuPreviewTexts.pitchWithRate
            textFormat: Text.PlainText
            color: settings.Theme.palette.text
            font.pixelSize: TypeScale.body
        }
        ToggleSwitch {
            objectName: "preview-pitch"
            enabled: settings.loaded
            checked: settings.controller.effectivePitch
            Accessible.name: OsuPreviewTexts.pitchWithRate
            onToggled: settings.controller.changePitch(checked)
        }
    }

    // As tall as what it says: a one-line note leaves no blank band under it.
    ColumnLayout {
        objectName: "preview-rate-block"
        Layout.fillWidth: true
        spacing: 4

        ProgressLine {
            objectName: "preview-rate-progress"
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            indeterminate: true
            visible: settings.controller.ratePending
        }
        Text {
            objectName: "preview-rate-status"
            Layout.fillWidth: true
            visible: text !== ""
            text: settings.controller.rateStatus
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: TypeScale.caption
            color: settings.controller.rateFailed ? settings.Theme.palette.error : settings.Theme.palette.muted
        }
        PushButton {
            objectName: "preview-retry-rate"
            Layout.preferredHeight: 32
            leftPadding: 4
            rightPadding: 4
            topPadding: 0
            bottomPadding: 0
            visible: settings.controller.rateFailed
            enabled: settings.loaded
            text: OsuPreviewTexts.retryRate
            onClicked: settings.controller.retryRate()
        }
    }

    // Only for mania; its own values start again from the speed each time it comes back.
    Loader {
        Layout.fillWidth: true
        active: settings.controller.maniaSelected
        visible: active
        // qmllint disable unqualified
        // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
        sourceComponent: PreviewManiaSpeed {
            controller: settings.controller
            loaded: settings.loaded
            spacing: settings.spacing
        }
        // qmllint enable unqualified
    }
}
