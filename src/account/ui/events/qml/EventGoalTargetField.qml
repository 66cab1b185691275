import QtQuick
import Scorvane.Design
import Scorvane.Account.Events

// The goal form's one-line target, which shows only what the form keeps of the typing.
InputField {
    id: field

    property var payload
    property EventsPanelController controller

    objectName: "events-goal-target"
    text: payload.target
    enabled: payload.enabled
    placeholderText: payload.targetLabel
    inputMethodHints: payload.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    onTextEdited: {
        field.controller.setTarget(text)
        if (text !== field.payload.target)
            text = field.payload.target
    }
}
