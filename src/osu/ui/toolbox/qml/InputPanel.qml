import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The toolbox's first card: the bid or link field with its clear button, the analyse and import
// buttons, a note on where bids download from, and a progress strip while the tool works.
CardSurface {
    id: card

    property var controller
    property var payload

    radius: Corner.large
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        Item {
            Layout.fillWidth: true
            implicitHeight: field.implicitHeight

            InputField {
                id: field
                objectName: "osu-input-field"
                width: parent.width
                rightPadding: clear.visible ? 48 : 12
                radius: Corner.card
                label: OsuToolboxTexts.inputLabel
                placeholderText: OsuToolboxTexts.inputPlaceholder
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                Accessible.name: OsuToolboxTexts.inputLabel
                text: card.payload.text
                onTextEdited: {
                    const kept = card.controller.setInput(text)
                    if (kept !== text)
                        text = kept
                }
                onAccepted: {
                    field.focus = false
                    card.controller.submit()
                }
            }

            IconButton {
                id: clear
                objectName: "osu-input-clear"
                anchors.right: parent.right
                anchors.verticalCenter: field.verticalCenter
                anchors.verticalCenterOffset: field.labelRoom / 2
                visible: field.text.length > 0
                iconName: "filled/close"
                iconColor: card.Theme.palette.muted
                iconSize: 20
                Accessible.name: OsuToolboxTexts.clearInput
                onClicked: card.controller.clearInput()
            }
        }

        PushButton {
            objectName: "osu-analyse"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            variant: "filled"
            text: card.payload.analyseLabel
            contentItem: IconLabel {
                icon: "outlined/insights"
                text: card.payload.analyseLabel
                color: card.Theme.palette.onAccent
            }
            onClicked: {
                field.focus = false
                card.controller.submit()
            }
        }

        PushButton {
            objectName: "osu-import"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            variant: "outlined"
            text: OsuToolboxTexts.importFiles
            contentItem: IconLabel {
                icon: "outlined/file_open"
                text: OsuToolboxTexts.importFiles
                color: card.Theme.palette.ink
            }
            onClicked: {
                field.focus = false
                card.controller.importFile()
            }
        }

        Note {
            Layout.fillWidth: true
            text: card.payload.note
        }
    }

    MotionValue {
        id: strip
        target: card.payload.busy ? 1 : 0
        animation: Motion.tween(200, 0, Motion.Standard)
        reduced: card.Theme.reduced
    }

    ProgressLine {
        objectName: "osu-progress"
        visible: strip.value > 0
        opacity: strip.value
        indeterminate: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.bottomMargin: 1
        height: 2
    }
}
