import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// What's new in the running version, once per version: a scrim and a card with the title, the
// version's lines as a bulleted column that scrolls, "加入反馈Q群" and "知道了". "知道了", a tap
// beside the card and back all close it; the room then keeps it closed.
Item {
    id: root

    required property RoomPromptsController prompts

    visible: prompts.releaseNotesShown

    Rectangle {
        objectName: "release-notes-scrim"
        anchors.fill: parent
        color: "#8C000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.prompts.dismissReleaseNotes()
        }
    }

    CardSurface {
        objectName: "release-notes"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        height: Math.min(column.implicitHeight + 48, parent.height - 48)

        // Taps inside the card stay there.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Text {
                objectName: "release-notes-title"
                Layout.fillWidth: true
                text: root.prompts.releaseNotesTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.heading
                font.weight: Font.DemiBold
            }

            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: lines.implicitHeight
                contentHeight: lines.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: lines
                    width: parent.width
                    spacing: 10

                    Repeater {
                        model: root.prompts.releaseNotesLines

                        RowLayout {
                            required property string modelData
                            Layout.fillWidth: true
                            spacing: 10

                            Rectangle {
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: 8
                                implicitWidth: 6
                                implicitHeight: 6
                                radius: 3
                                color: root.Theme.palette.ink
                            }

                            Text {
                                objectName: "release-notes-line"
                                Layout.fillWidth: true
                                text: parent.modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: root.Theme.palette.text
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true

                PushButton {
                    objectName: "release-notes-feedback"
                    visible: root.prompts.feedbackAvailable
                    text: "加入反馈Q群"
                    onClicked: root.prompts.openFeedback()
                }

                Item {
                    Layout.fillWidth: true
                }

                PushButton {
                    objectName: "release-notes-close"
                    text: "知道了"
                    onClicked: root.prompts.dismissReleaseNotes()
                }
            }
        }
    }

    BackHandler {
        enabled: root.visible
        onBack: root.prompts.dismissReleaseNotes()
    }
}
