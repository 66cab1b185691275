pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Inbox

// One item of the conversation list, drawn by its kind: the heading with the more menu, the
// notice, a conversation's card, or the sign-in prompt.
Column {
    id: row

    required property string kind
    required property var payload
    property InboxListController controller

    signal back()

    Repeater {
        model: row.kind === "heading" ? 1 : 0

        InboxListHeading {
            width: row.width
            title: row.payload.title
            menu: !!row.payload.menu
            controller: row.controller
            onBack: row.back()
        }
    }

    Repeater {
        model: row.kind === "error" ? 1 : 0

        Note {
            objectName: "inbox-notice"
            width: row.width
            text: row.payload.text
        }
    }

    Repeater {
        model: row.kind === "conversation" ? 1 : 0

        Rectangle {
            id: card
            objectName: "inbox-row:" + row.payload.kind
            width: row.width
            implicitHeight: content.implicitHeight + 36
            radius: 22
            color: row.Theme.palette.panel
            border.width: 1
            border.color: row.Theme.palette.line
            Accessible.role: Accessible.Button
            Accessible.name: InboxPageTexts.rowDescription(row.payload.title, row.payload.preview, row.payload.badge)
            activeFocusOnTab: true
            Keys.onReturnPressed: row.controller.openConversation(row.payload.kind)
            Keys.onSpacePressed: row.controller.openConversation(row.payload.kind)

            scale: press.scale

            PressFeedback {
                id: press
                pressed: tap.pressed
                reduced: row.Theme.reduced
            }

            RowLayout {
                id: content
                anchors.fill: parent
                anchors.margins: 18
                spacing: 14

                InboxAvatar {
                    kind: row.payload.kind
                    size: 52
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Text {
                        Layout.fillWidth: true
                        text: row.payload.title
                        textFormat: Text.PlainText
                        color: row.Theme.palette.text
                        font.pixelSize: 16
                        font.weight: 600
                        elide: Text.ElideRight
                    }

                    Text {
                        objectName: "inbox-preview"
                        Layout.fillWidth: true
                        text: row.payload.preview
                        textFormat: Text.PlainText
                        color: row.Theme.palette.muted
                        font.pixelSize: TypeScale.body
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }

                ColumnLayout {
                    spacing: 8

                    Text {
                        objectName: "inbox-date"
                        Layout.alignment: Qt.AlignRight
                        visible: row.payload.date !== ""
                        text: row.payload.date
                        textFormat: Text.PlainText
                        color: row.Theme.palette.muted
                        font.pixelSize: TypeScale.label
                    }

                    Rectangle {
                        objectName: "inbox-badge"
                        Layout.alignment: Qt.AlignRight
                        visible: row.payload.badge !== ""
                        implicitWidth: Math.max(20, badge.implicitWidth + 12)
                        implicitHeight: 20
                        radius: 10
                        color: row.Theme.palette.error

                        Text {
                            id: badge
                            anchors.centerIn: parent
                            text: row.payload.badge
                            color: row.Theme.palette.bg
                            font.pixelSize: TypeScale.label
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: row.controller.openConversation(row.payload.kind)
            }
        }
    }

    Repeater {
        model: row.kind === "signin" ? 1 : 0

        Panel {
            width: row.width

            Heading {
                Layout.fillWidth: true
                text: row.payload.heading
                wrapMode: Text.Wrap
            }

            LoginRequired {
                Layout.fillWidth: true
                game: "all"
                page: "inbox"
            }
        }
    }
}
