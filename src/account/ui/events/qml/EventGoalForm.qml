pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The track, key mode and goal of the next round, before it is locked.
Panel {
    id: card

    property var payload
    property EventsPanelController controller

    objectName: "events-goal"

    Heading {
        text: EventsPageTexts.goalHeading
    }
    Repeater {
        model: card.payload.tracks
        EventSelectBox {
            id: box
            required property var modelData
            objectName: "events-goal-track"
            Layout.fillWidth: true
            selected: modelData.chosen
            enabled: card.payload.enabled
            description: modelData.title
            onClicked: if (card.payload.enabled) card.controller.chooseTrack(modelData.id)

            RowLayout {
                x: 14
                width: parent.width - 28
                spacing: 10
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: box.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: card.Theme.palette.text
                        font.weight: Font.DemiBold
                        font.pixelSize: 14
                    }
                    EventTrackDescription {
                        visible: box.modelData.description !== ""
                        text: box.modelData.description
                        stateKey: box.modelData.key
                    }
                }
                EventCheck {
                    checked: box.modelData.chosen
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: card.payload.showButtons
        spacing: 8
        Repeater {
            model: card.payload.buttons
            EventSelectBox {
                id: mode
                required property var modelData
                objectName: "events-goal-button-" + modelData.button
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 46
                selected: modelData.chosen
                enabled: modelData.enabled
                description: modelData.label
                onClicked: if (modelData.enabled) card.controller.chooseButton(modelData.button)
                Text {
                    width: mode.width
                    height: 46
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: mode.modelData.label
                    color: mode.modelData.chosen ? card.Theme.palette.ink : card.Theme.palette.text
                    font.weight: Font.DemiBold
                    font.pixelSize: 14
                }
            }
        }
    }
    Note {
        Layout.fillWidth: true
        visible: card.payload.showButtons && card.payload.referenceLine !== ""
        text: card.payload.referenceLine
    }
    Note {
        text: card.payload.targetLabel
    }
    EventGoalTarget {
        Layout.fillWidth: true
        payload: card.payload
        controller: card.controller
    }
    Note {
        visible: card.payload.showAccuracy
        text: EventsPageTexts.accuracyLabel
    }
    InputField {
        objectName: "events-goal-accuracy"
        Layout.fillWidth: true
        visible: card.payload.showAccuracy
        text: card.payload.accuracy
        enabled: card.payload.enabled
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextEdited: {
            card.controller.setAccuracy(text)
            if (text !== card.payload.accuracy)
                text = card.payload.accuracy
        }
    }
    Note {
        text: EventsPageTexts.goalNotesLabel
    }
    InputArea {
        objectName: "events-goal-notes"
        Layout.fillWidth: true
        text: card.payload.notes
        enabled: card.payload.enabled
        onTextChanged: if (text !== card.payload.notes) card.controller.setNotes(text)
    }
    Note {
        Layout.fillWidth: true
        text: card.payload.rule
    }
    Note {
        Layout.fillWidth: true
        text: EventsPageTexts.goalHint
    }
    EventPrimaryButton {
        objectName: "events-goal-confirm"
        text: EventsPageTexts.goalConfirm
        enabled: card.payload.confirmEnabled
        onClicked: card.controller.openConfirm()
    }
}
