import QtQuick
import Scorvane.Design
import Scorvane.Account.Events

// The goal form's target: one line, or several where the round's target is a text.
Loader {
    id: target

    property var payload
    property EventsPanelController controller

    sourceComponent: payload.multiline ? targetArea : targetField

    // A Loader on Qt 6.4 cannot create a bound component: these hand the form's data on unbound.
    // qmllint disable unqualified
    Component {
        id: targetField
        EventGoalTargetField { payload: target.payload; controller: target.controller }
    }
    Component {
        id: targetArea
        EventGoalTargetArea { payload: target.payload; controller: target.controller }
    }
    // qmllint enable unqualified
}
