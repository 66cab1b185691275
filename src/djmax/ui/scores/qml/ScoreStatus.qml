import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The scores tab before the key mode's first fetch: loading cards while a refresh runs, the failure
// with its action, or the hint to set a player.
ColumnLayout {
    id: root

    required property ScoresSession session
    required property var payload

    objectName: "score-status"
    spacing: 12

    Note {
        visible: root.payload.state === "busy"
        text: root.payload.text
    }
    Repeater {
        model: root.payload.state === "busy" ? 3 : 0
        SkeletonCard {
            Layout.fillWidth: true
        }
    }
    Panel {
        visible: root.payload.state === "error"
        Heading {
            text: root.payload.heading || ""
        }
        Note {
            objectName: "score-status-error"
            text: root.payload.state === "error" ? root.payload.text : ""
        }
        ScoresButton {
            objectName: "score-status-action"
            text: root.payload.action || ""
            onClicked: root.session.retry()
        }
    }
    StatusPanel {
        visible: root.payload.state === "empty"
        Layout.fillWidth: true
        icon: "outlined/person_add"
        text: root.payload.state === "empty" ? root.payload.text : ""
    }
}
