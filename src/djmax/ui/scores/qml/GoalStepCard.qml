import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One step of the goal route: jacket, numbered title, difficulty and rates, the converted gain,
// the progress toward the goal when the plan knows it, and the totals after the step.
Rectangle {
    id: root

    required property var step

    signal clicked()

    objectName: "goal-step:" + step.index
    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Design.withAlpha(Theme.palette.bg, Theme.palette.dark ? 0.7 : 1)
    scale: press.pressed && !Theme.reduced ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.name: step.title

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: root.clicked()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            spacing: 10
            Jacket {
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                song: root.step.song
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    objectName: "goal-step-title"
                    Layout.fillWidth: true
                    text: root.step.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.palette.text
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                }
                RowLayout {
                    spacing: 8
                    DifficultyLabel {
                        pattern: root.step.pattern
                        level: root.step.level
                        tile: true
                    }
                    Note {
                        text: root.step.rates
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignRight
                Text {
                    Layout.alignment: Qt.AlignRight
                    text: root.step.gain
                    textFormat: Text.PlainText
                    color: Theme.palette.ink
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                Note {
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: false
                    text: ScoresTexts.totalAbout
                }
            }
        }
        Rectangle {
            objectName: "goal-step-progress"
            visible: root.step.progress !== undefined && root.step.progress !== null
            Layout.fillWidth: true
            Layout.preferredHeight: 5
            radius: 2.5
            color: Theme.palette.line
            Rectangle {
                width: parent.width * (root.step.progress || 0)
                height: parent.height
                radius: 2.5
                color: Theme.palette.ink
            }
        }
        Note {
            text: root.step.after
        }
    }
}
