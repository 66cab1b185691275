import QtQuick
import Scorvane.Design
import Scorvane.Account.Events

// The goal form's target: one line, or several where the round's target is a text.
Loader {
    id: target

    property var payload
    property EventsPanelController controller

    sourceComponent: payload.multiline ? targetArea : targetField

    // A Loader on Qt 6.4 cannot create a bound component: these read the form's data unbound.
    // qmllint disable unqualified
    Component {
        id: targetField
        InputField {
            objectName: "events-goal-target"
            text: target.payload.target
            enabled: target.payload.enabled
            placeholderText: target.payload.targetLabel
            inputMethodHints: target.payload.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            onTextEdited: {
                target.controller.setTarget(text)
                if (text !== target.payload.target)
                    text = target.payload.target
            }
        }
    }
    Component {
        id: targetArea
        InputArea {
            objectName: "events-goal-target"
            text: target.payload.target
            enabled: target.payload.enabled
            placeholderText: target.payload.targetLabel
            onTextChanged: if (text !== target.payload.target) target.controller.setTarget(text)
        }
    }
    // qmllint enable unqualified
}
