pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The help centre's card of questions: a row per topic, divided by lines; a row opens its answer.
CardSurface {
    id: root

    // [{ id, question, title }]
    required property var topics
    required property PersonalScreen screen

    implicitHeight: topicColumn.implicitHeight

    ColumnLayout {
        id: topicColumn
        width: parent.width
        spacing: 0

        Repeater {
            model: root.topics

            ColumnLayout {
                id: topic

                required property var modelData
                required property int index

                Layout.fillWidth: true
                spacing: 0

                Rectangle {
                    objectName: "help-divider"
                    visible: topic.index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.preferredHeight: 1
                    color: Design.withAlpha(root.Theme.palette.line, 0.6)
                }

                Item {
                    objectName: "help-topic:" + topic.modelData.id
                    Layout.fillWidth: true
                    implicitHeight: Math.max(56, topicRow.implicitHeight + 24)
                    scale: press.scale
                    Accessible.role: Accessible.Button
                    Accessible.name: topic.modelData.question
                    Accessible.onPressAction: root.screen.openHelpTopic(topic.modelData.id)

                    PressFeedback {
                        id: press
                        pressed: area.pressed
                        reduced: root.Theme.reduced
                    }

                    RowLayout {
                        id: topicRow
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 12

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                Layout.fillWidth: true
                                text: topic.modelData.question
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: TypeScale.body
                                color: root.Theme.palette.text
                            }
                            Note {
                                text: topic.modelData.title
                            }
                        }

                        SvgIcon {
                            name: "filled/chevron_right"
                            color: root.Theme.palette.muted
                        }
                    }

                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: root.screen.openHelpTopic(topic.modelData.id)
                    }
                }
            }
        }
    }
}
