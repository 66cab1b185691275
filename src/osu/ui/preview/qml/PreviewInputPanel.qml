import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The preview's first card: the link or bid field (cut to 300 units as typed), the target
// difficulty, the download source, fetch, import and the official site, the progress of a running
// download with its cancel, the panel's message, the download policy and a hint on official
// downloads. A running download locks the source and the buttons; the field stays editable.
Panel {
    id: card

    required property var controller
    readonly property bool busy: controller.busy
    // The controller's text; the field follows it when it changes elsewhere (cleared, aimed).
    readonly property string input: controller.input

    onInputChanged: if (field.text !== input) field.text = input
    Component.onCompleted: field.text = input

    function submit() {
        field.focus = false
        card.controller.submit()
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: field.implicitHeight

        InputField {
            id: field
            objectName: "preview-input-field"
            width: parent.width
            leftPadding: 44
            rightPadding: clear.visible ? 48 : 12
            radius: Corner.card
            label: OsuPreviewTexts.inputLabel
            Accessible.name: OsuPreviewTexts.inputLabel
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: {
                const kept = card.controller.setInput(text)
                if (kept !== text)
                    text = kept
            }
            onAccepted: card.submit()
        }

        SvgIcon {
            x: 14
            anchors.verticalCenter: field.verticalCenter
            anchors.verticalCenterOffset: field.labelRoom / 2
            width: 20
            height: 20
            name: "outlined/link"
            color: card.Theme.palette.muted
            Accessible.ignored: true
        }

        IconButton {
            id: clear
            objectName: "preview-input-clear"
            anchors.right: parent.right
            anchors.verticalCenter: field.verticalCenter
            anchors.verticalCenterOffset: field.labelRoom / 2
            visible: field.text.length > 0 && !card.busy
            iconName: "outlined/close"
            iconColor: card.Theme.palette.muted
            iconSize: 20
            Accessible.name: OsuPreviewTexts.clearInput
            onClicked: card.controller.clearInput()
        }
    }

    Note {
        objectName: "preview-target"
        Layout.fillWidth: true
        visible: text.length > 0
        text: card.controller.targetNote
    }

    SlidingTabs {
        objectName: "preview-sources"
        Layout.fillWidth: true
        options: card.controller.sources
        selected: card.controller.source
        onSelect: value => card.controller.chooseSource(value)
    }

    PushButton {
        objectName: "preview-fetch"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        variant: "filled"
        enabled: !card.busy
        text: card.busy ? OsuPreviewTexts.fetching : OsuPreviewTexts.fetchAndPreview
        contentItem: PreviewIconLabel {
            icon: "outlined/download"
            text: card.busy ? OsuPreviewTexts.fetching : OsuPreviewTexts.fetchAndPreview
            color: card.Theme.palette.onAccent
        }
        onClicked: card.submit()
    }

    PushButton {
        objectName: "preview-import"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        variant: "outlined"
        enabled: !card.busy
        text: OsuPreviewTexts.importLocal
        contentItem: PreviewIconLabel {
            icon: "outlined/file_open"
            text: OsuPreviewTexts.importLocal
            color: card.Theme.palette.ink
        }
        onClicked: {
            field.focus = false
            card.controller.importMaps()
        }
    }

    PushButton {
        objectName: "preview-official"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        variant: "outlined"
        enabled: !card.busy
        text: OsuPreviewTexts.officialDownload
        contentItem: PreviewIconLabel {
            icon: "outlined/open_in_new"
            text: OsuPreviewTexts.officialDownload
            color: card.Theme.palette.ink
        }
        onClicked: card.controller.openOfficial()
    }

    ProgressLine {
        objectName: "preview-progress-bar"
        Layout.fillWidth: true
        Layout.preferredHeight: 2
        visible: card.busy
        indeterminate: true
    }

    RowLayout {
        Layout.fillWidth: true
        visible: card.busy

        Note {
            objectName: "preview-progress"
            Layout.fillWidth: true
            text: card.controller.progress
        }
        PushButton {
            objectName: "preview-cancel"
            text: OsuPreviewTexts.cancel
            onClicked: card.controller.cancel()
        }
    }

    Note {
        objectName: "preview-message"
        Layout.fillWidth: true
        visible: text.length > 0
        text: card.controller.message
    }

    Note {
        objectName: "preview-policy"
        Layout.fillWidth: true
        text: card.controller.policyNote
    }

    Note {
        Layout.fillWidth: true
        text: OsuPreviewTexts.officialDownloadNote
    }
}
