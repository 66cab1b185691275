import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One item of the growth route, drawn by its kind.
Loader {
    id: row

    required property ScoresSession session
    required property string kind
    required property var payload

    sourceComponent: kind === "modes" ? modes : kind === "growth" ? panel : failure

    // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: modes
        ModePicker {
            selected: row.payload
            onSelect: mode => row.session.changeMode(mode)
        }
    }
    Component {
        id: panel
        GrowthPanel {
            payload: row.payload
        }
    }
    Component {
        id: failure
        Empty {
            text: String(row.payload)
        }
    }
    // qmllint enable unqualified
}
