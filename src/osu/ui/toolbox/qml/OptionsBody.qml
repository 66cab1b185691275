pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The open options card's groups, made each time the card opens (so the rate row opens at the
// current rate) and kept while it stays open.
ColumnLayout {
    id: body

    property var controller
    property var payload

    function group(key) {
        const groups = body.payload.groups
        for (let i = 0; i < groups.length; ++i) {
            if (groups[i].key === key)
                return groups[i]
        }
        return { title: "", chips: [] }
    }

    spacing: 14

    Item {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        implicitHeight: 1
        Rectangle {
            anchors.fill: parent
            color: Design.withAlpha(body.Theme.palette.line, 0.6)
        }
    }

    OptionGroup {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        controller: body.controller
        model: body.group("algorithm")
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 6

        OptionGroup {
            Layout.fillWidth: true
            controller: body.controller
            model: body.group("speed")
        }

        Text {
            text: OsuToolboxTexts.fineRate
            textFormat: Text.PlainText
            color: body.Theme.palette.muted
            font.pixelSize: TypeScale.caption
            font.weight: Font.Medium
        }
        Text {
            id: sliderText
            objectName: "osu-option:rate-text"
            text: body.payload.sliderText
            textFormat: Text.PlainText
            color: body.Theme.palette.ink
            font.pixelSize: TypeScale.body
        }
        TrackSlider {
            id: slider
            objectName: "osu-option:rate-slider"
            Layout.fillWidth: true
            from: 0.01
            to: 2.0
            value: body.payload.rate
            Accessible.name: OsuToolboxTexts.fineRate
            onMoved: {
                sliderText.text = body.controller.rateText(value)
                // Keys move it without a drag: each step counts as let go.
                if (!pressed)
                    body.controller.commitRate(value)
            }
            onPressedChanged: {
                if (!pressed)
                    body.controller.commitRate(value)
            }
        }
        Note {
            Layout.fillWidth: true
            text: OsuToolboxTexts.fineRateHint
        }
        ListView {
            id: rates
            objectName: "osu-option:rate-row"
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: body.group("rate").chips
            delegate: OptionChip {
                required property var modelData
                label: modelData.label
                tag: modelData.tag
                selected: modelData.selected
                onTapped: body.controller.choose(modelData.group, modelData.value)
            }
            Component.onCompleted: positionViewAtIndex(body.payload.rateStart, ListView.Beginning)
        }
    }

    Connections {
        target: body
        function onPayloadChanged() {
            if (!slider.pressed) {
                slider.value = body.payload.rate
                sliderText.text = body.payload.sliderText
            }
        }
    }

    Repeater {
        model: ["od", "cvt", "ett"]
        OptionGroup {
            required property string modelData
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            controller: body.controller
            model: body.group(modelData)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: 16

        Note {
            Layout.fillWidth: true
            text: body.payload.footer
        }
        PushButton {
            objectName: "osu-options-reset"
            visible: body.payload.showReset
            Layout.preferredHeight: 48
            text: OsuToolboxTexts.restoreDefaults
            onClicked: body.controller.resetOptions()
        }
    }
}
