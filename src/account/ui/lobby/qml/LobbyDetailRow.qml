pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// One item of the room detail, drawn by its kind.
Column {
    id: row

    required property string kind
    required property var payload
    property LobbyDetailController controller

    signal back()

    Repeater {
        model: row.kind === "heading" ? 1 : 0
        Item {
            width: row.width
            implicitHeight: heading.implicitHeight + 24
            LobbyHeading {
                id: heading
                anchors.fill: parent
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                title: row.payload.title
                onBack: row.back()
            }
        }
    }

    Repeater {
        model: row.kind === "error" ? 1 : 0
        Note {
            objectName: "lobby-detail-error"
            width: row.width
            text: row.payload.text
        }
    }

    Repeater {
        model: row.kind === "loading" ? 1 : 0
        Panel {
            width: row.width
            objectName: "lobby-detail-loading"
            Note {
                text: row.payload.text
            }
            PushButton {
                objectName: "lobby-detail-retry"
                visible: row.payload.retry
                text: LobbyPageTexts.reload
                onClicked: row.controller.refresh()
            }
        }
    }

    Repeater {
        model: row.kind === "room" ? 1 : 0
        Panel {
            width: row.width
            objectName: "lobby-detail-room"

            Text {
                Layout.fillWidth: true
                text: row.payload.gameLine
                textFormat: Text.PlainText
                color: row.Theme.palette.ink
                font.pixelSize: TypeScale.label
                font.weight: Font.Medium
            }
            Heading {
                Layout.fillWidth: true
                text: row.payload.title
                wrapMode: Text.Wrap
            }
            Note {
                text: row.payload.placeLine
            }
            Text {
                Layout.fillWidth: true
                text: row.payload.gameRoomLine
                textFormat: Text.PlainText
                color: row.Theme.palette.text
                font.pixelSize: TypeScale.body
                wrapMode: Text.Wrap
            }
            PushButton {
                objectName: "lobby-copy-room"
                variant: "outlined"
                text: row.payload.copyLabel
                onClicked: row.controller.copyRoom()
            }
            Text {
                Layout.fillWidth: true
                visible: row.payload.note !== ""
                text: row.payload.note
                textFormat: Text.PlainText
                color: row.Theme.palette.text
                font.pixelSize: TypeScale.body
                wrapMode: Text.Wrap
            }
            Note {
                text: row.payload.countLine
            }
            Note {
                text: row.payload.hostLine
            }
            Text {
                Layout.fillWidth: true
                visible: row.payload.password !== ""
                text: row.payload.password
                textFormat: Text.PlainText
                color: row.Theme.palette.text
                font.pixelSize: TypeScale.body
                wrapMode: Text.Wrap
            }
            PushButton {
                objectName: "lobby-copy-password"
                visible: row.payload.password !== ""
                text: LobbyPageTexts.copyPassword
                onClicked: row.controller.copyPassword()
            }
            Note {
                visible: row.payload.passwordNote !== ""
                text: row.payload.passwordNote
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                visible: row.payload.role === "host"
                PushButton {
                    objectName: "lobby-edit"
                    variant: "filled"
                    text: LobbyPageTexts.editRoom
                    enabled: row.payload.editEnabled
                    onClicked: row.controller.edit()
                }
                PushButton {
                    objectName: "lobby-extend"
                    variant: "outlined"
                    text: LobbyPageTexts.extend
                    enabled: row.payload.actEnabled
                    onClicked: row.controller.extend(row.payload.id)
                }
                PushButton {
                    objectName: "lobby-close-room"
                    text: LobbyPageTexts.closeRoom
                    enabled: row.payload.actEnabled
                    onClicked: row.controller.askClose()
                }
            }
            PushButton {
                objectName: "lobby-leave"
                visible: row.payload.role === "member"
                variant: "outlined"
                text: LobbyPageTexts.leave
                enabled: row.payload.actEnabled
                onClicked: row.controller.askLeave()
            }
            PushButton {
                objectName: "lobby-join"
                visible: row.payload.role === "outsider"
                Layout.fillWidth: true
                variant: "filled"
                text: row.payload.joinLabel
                enabled: row.payload.joinEnabled
                onClicked: row.controller.join(row.payload.id)
            }
        }
    }

    Repeater {
        model: row.kind === "members" ? 1 : 0
        Panel {
            id: members
            width: row.width
            objectName: "lobby-detail-members"

            Heading {
                Layout.fillWidth: true
                text: LobbyPageTexts.members
            }
            Repeater {
                model: row.payload.members
                RowLayout {
                    id: member
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: member.modelData.nickname
                        textFormat: Text.PlainText
                        color: row.Theme.palette.text
                        font.pixelSize: TypeScale.body
                        elide: Text.ElideRight
                    }
                    Note {
                        Layout.fillWidth: false
                        visible: member.modelData.isHost
                        text: LobbyPageTexts.owner
                    }
                    PushButton {
                        objectName: "lobby-remove:" + member.modelData.id
                        visible: member.modelData.removable
                        text: LobbyPageTexts.remove
                        enabled: member.modelData.removeEnabled
                        onClicked: row.controller.askRemove(member.modelData.id)
                    }
                }
            }
        }
    }
}
