import QtQuick
import Scorvane.Design
import Scorvane.Account.Events

// The goal form's target where the round's target is a text of several lines.
InputArea {
    id: area

    property var payload
    property EventsPanelController controller

    objectName: "events-goal-target"
    text: payload.target
    enabled: payload.enabled
    placeholderText: payload.targetLabel
    onTextChanged: if (text !== area.payload.target) area.controller.setTarget(text)
}
