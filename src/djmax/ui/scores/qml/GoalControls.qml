pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The DJ POWER goal panel of one key mode: the current total, the goal field with its two buttons,
// the plan's steps and the usage guide. The goal is written by the room, never by this page.
Panel {
    id: root

    required property ScoresSession session
    required property var panel

    objectName: "goal-panel"

    GoalControlsController {
        id: controls
        session: root.session
        user: root.panel.user
        button: root.panel.button
        stored: root.panel.stored
    }

    Heading {
        text: root.panel.heading
    }
    Note {
        objectName: "goal-current"
        text: root.panel.current
    }
    InputField {
        id: field
        objectName: "power-goal-input"
        Layout.fillWidth: true
        placeholderText: ScoresTexts.goalPlaceholder
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        invalid: controls.error.length > 0
        text: controls.text
        onTextEdited: controls.edit(text)
    }
    Note {
        objectName: "power-goal-error"
        visible: controls.error.length > 0
        text: controls.error
    }
    RowLayout {
        spacing: 8
        ScoresButton {
            objectName: "power-goal-apply"
            variant: "filled"
            text: ScoresTexts.applyGoal
            enabled: root.panel.applyEnabled
            onClicked: controls.apply()
        }
        ScoresButton {
            objectName: "power-goal-clear"
            variant: "outlined"
            text: ScoresTexts.autoRecommend
            enabled: root.panel.clearEnabled
            onClicked: controls.clear()
        }
    }
    Note {
        visible: root.panel.demo
        text: ScoresTexts.demoGoalNote
    }
    Note {
        objectName: "goal-target"
        visible: root.panel.hasPlan
        text: root.panel.target || ""
    }
    Text {
        objectName: "goal-message"
        visible: root.panel.hasPlan
        Layout.fillWidth: true
        text: root.panel.message || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.palette.text
        font.pixelSize: TypeScale.body
    }
    Repeater {
        model: root.panel.hasPlan ? root.panel.steps : []
        GoalStepCard {
            required property var modelData
            Layout.fillWidth: true
            step: modelData
            onClicked: root.session.open(modelData.record)
        }
    }
    Note {
        objectName: "goal-route-note"
        visible: root.panel.hasPlan && text.length > 0
        text: root.panel.routeNote || ""
    }
    ScoresButton {
        objectName: "goal-guide-toggle"
        text: controls.guideLabel
        onClicked: controls.guideOpen = !controls.guideOpen
    }
    Note {
        objectName: "goal-guide"
        visible: controls.guideOpen
        text: ScoresTexts.goalHelp
    }
}
